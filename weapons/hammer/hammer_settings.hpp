#pragma once
// The hammer's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::hammer_settings {

inline constexpr std::string_view kHammerTemplate = "Hammer";
inline constexpr std::string_view kHammerSpinTemplate = "HammerSpin";

}  // namespace weapons::hammer_settings
