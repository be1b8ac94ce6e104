#pragma once
// The circular saw's names that other code looks up: its registered template.
#include <string_view>

namespace weapons::circular_saw_settings {

inline constexpr std::string_view kCircularSawTemplate = "CircularSaw";

}  // namespace weapons::circular_saw_settings
