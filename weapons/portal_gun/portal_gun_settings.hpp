#pragma once
// The portal gun's names that other code looks up: its registered template.
#include <string_view>

namespace weapons::portal_gun_settings {

inline constexpr std::string_view kPortalGunTemplate = "PortalGun";

}  // namespace weapons::portal_gun_settings
