#pragma once
// The gun's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::gun_settings {

inline constexpr std::string_view kGunTemplate = "Gun";
inline constexpr std::string_view kGunBulletTemplate = "GunBullet";              // the auto-fire shot
inline constexpr std::string_view kGunVolleyBulletTemplate = "GunVolleyBullet";  // the volley's shots

}  // namespace weapons::gun_settings
