#pragma once
// The claws' names that other code looks up: their registered template.
#include <string_view>

namespace weapons::claws_settings {

inline constexpr std::string_view kClawsTemplate = "Claws";

}  // namespace weapons::claws_settings
