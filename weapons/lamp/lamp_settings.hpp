#pragma once
// The lamp's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::lamp_settings {

inline constexpr std::string_view kLampTemplate = "Lamp";
inline constexpr std::string_view kLampFireTemplate = "LampFire";    // variant 0's projectile
inline constexpr std::string_view kLampGlowTemplate = "LampGlow";    // variant 1's effect
inline constexpr std::string_view kLampLaserTemplate = "LampLaser";  // variant 2's projectile

}  // namespace weapons::lamp_settings
