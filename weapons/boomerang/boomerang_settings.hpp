#pragma once
// The boomerang's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::boomerang_settings {

inline constexpr std::string_view kBoomerangTemplate = "Boomerang";
inline constexpr std::string_view kHitFlashTemplate = "BoomerangHitFlash";

}  // namespace weapons::boomerang_settings
