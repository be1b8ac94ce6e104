#pragma once
// The scythe's names that other code looks up: its registered template.
#include <string_view>

namespace weapons::scythe_settings {

inline constexpr std::string_view kScytheTemplate = "Scythe";

}  // namespace weapons::scythe_settings
