#pragma once
// The crossbow's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::crossbow_settings {

inline constexpr std::string_view kCrossbowTemplate = "Crossbow";
inline constexpr std::string_view kBoltTemplate = "CrossbowBolt";
inline constexpr std::string_view kHeavyBoltTemplate = "CrossbowHeavyBolt";
inline constexpr std::string_view kNeedleBoltTemplate = "CrossbowNeedleBolt";
inline constexpr std::string_view kBoltBurstTemplate = "CrossbowBoltBurst";

}  // namespace weapons::crossbow_settings
