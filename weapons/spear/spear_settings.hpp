#pragma once
// The spear's names that other code looks up: its registered template.
#include <string_view>

namespace weapons::spear_settings {

inline constexpr std::string_view kSpearTemplate = "Spear";

}  // namespace weapons::spear_settings
