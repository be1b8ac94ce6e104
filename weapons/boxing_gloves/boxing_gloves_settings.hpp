#pragma once
// The boxing gloves' names that other code looks up: their registered templates.
#include <string_view>

namespace weapons::boxing_gloves_settings {

inline constexpr std::string_view kBoxingGlovesTemplate = "BoxingGloves";
inline constexpr std::string_view kPropulsePunchTemplate = "BoxingPropulsePunch";  // the dash's two punches

}  // namespace weapons::boxing_gloves_settings
