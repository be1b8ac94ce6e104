#pragma once
// The laser sword's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::laser_sword_settings {

inline constexpr std::string_view kLaserSwordTemplate = "LaserSword";
inline constexpr std::string_view kForceWaveTemplate = "LaserSwordForceWave";  // shot of power 0
inline constexpr std::string_view kBoltTemplate = "LaserSwordBolt";            // shot of power 1

}  // namespace weapons::laser_sword_settings
