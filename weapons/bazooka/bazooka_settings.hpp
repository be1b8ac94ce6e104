#pragma once
// The bazooka's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::bazooka_settings {

inline constexpr std::string_view kBazookaTemplate = "Bazooka";
inline constexpr std::string_view kRocketTemplate = "BazookaRocket";  // the auto-fire shot
inline constexpr std::string_view kBananaTemplate = "BazookaBanana";  // the power's projectile
inline constexpr std::string_view kBlastTemplate = "BazookaBlast";    // the muzzle blast
inline constexpr std::string_view kRocketBurstTemplate = "BazookaRocketBurst";

}  // namespace weapons::bazooka_settings
