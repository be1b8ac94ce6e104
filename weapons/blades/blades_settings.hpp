#pragma once
// The blades' names that other code looks up: their registered template.
#include <string_view>

namespace weapons::blades_settings {

inline constexpr std::string_view kBladesTemplate = "Blades";

}  // namespace weapons::blades_settings
