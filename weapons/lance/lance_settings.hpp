#pragma once
// The lance's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::lance_settings {

inline constexpr std::string_view kLanceTemplate = "Lance";
inline constexpr std::string_view kLanceOrbTemplate = "LanceOrb";

}  // namespace weapons::lance_settings
