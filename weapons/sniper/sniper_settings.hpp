#pragma once
// The sniper's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::sniper_settings {

inline constexpr std::string_view kSniperTemplate = "Sniper";
inline constexpr std::string_view kSniperBulletTemplate = "SniperBullet";
inline constexpr std::string_view kBulletBurstTemplate = "SniperBulletBurst";

}  // namespace weapons::sniper_settings
