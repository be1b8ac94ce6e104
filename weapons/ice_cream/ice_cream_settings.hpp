#pragma once
// The ice cream's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::ice_cream_settings {

inline constexpr std::string_view kIceCreamTemplate = "IceCream";
inline constexpr std::string_view kIceCreamScoopTemplate = "IceCreamScoop";

}  // namespace weapons::ice_cream_settings
