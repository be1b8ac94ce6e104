#pragma once
// The potion's names that other code looks up: its registered templates and delayed calls.
#include <string_view>

namespace weapons::potion_settings {

inline constexpr std::string_view kPotionTemplate = "Potion";
inline constexpr std::string_view kPotionSplashTemplate = "PotionSplash";
inline constexpr std::string_view kPotionBombTemplate = "PotionBomb";
inline constexpr std::string_view kInvokeShrink = "PotionShrink";     // the potion's enlargement ends
inline constexpr std::string_view kInvokeBombScale = "PotionBombScale";  // a thrown bomb takes its size
inline constexpr std::string_view kFlaskBurstTemplate = "PotionFlaskBurst";

}  // namespace weapons::potion_settings
