#pragma once
// The gauntlet's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::gauntlet_settings {

inline constexpr std::string_view kGauntletTemplate = "Gauntlet";
inline constexpr std::string_view kGemFieldTemplate = "GauntletField";
inline constexpr std::string_view kGemBulletTemplate = "GauntletBullet";
inline constexpr std::string_view kGemMineTemplate = "GauntletMine";
inline constexpr std::string_view kGemCloudTemplate = "GauntletCloud";
inline constexpr std::string_view kGemRayTemplate = "GauntletRay";

}  // namespace weapons::gauntlet_settings
