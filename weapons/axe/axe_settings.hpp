#pragma once
// The axe's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::axe_settings {

inline constexpr std::string_view kAxeTemplate = "Axe";
inline constexpr std::string_view kAxeBlastTemplate = "AxeBlast";

}  // namespace weapons::axe_settings
