#pragma once
// The shield's names that other code looks up: its registered template.
#include <string_view>

namespace weapons::shield_settings {

inline constexpr std::string_view kShieldTemplate = "Shield";

}  // namespace weapons::shield_settings
