#pragma once
// The katana's names that other code looks up: its registered template.
#include <string_view>

namespace weapons::katana_settings {

inline constexpr std::string_view kKatanaTemplate = "Katana";

}  // namespace weapons::katana_settings
