#pragma once
// The iron hand's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::iron_hand_settings {

inline constexpr std::string_view kIronHandTemplate = "IronHand";
inline constexpr std::string_view kFlameTemplate = "IronHandFlame";
inline constexpr std::string_view kFireballTemplate = "IronHandFireball";
inline constexpr std::string_view kJetTemplate = "IronHandJet";
inline constexpr std::string_view kLaserTemplate = "IronHandLaser";

}  // namespace weapons::iron_hand_settings
