#pragma once
// The wheels' names that other code looks up: their registered template.
#include <string_view>

namespace weapons::wheels_settings {

inline constexpr std::string_view kWheelsTemplate = "Wheels";

}  // namespace weapons::wheels_settings
