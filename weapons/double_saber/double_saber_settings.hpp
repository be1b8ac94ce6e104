#pragma once
// The double saber's names that other code looks up: its registered template.
#include <string_view>

namespace weapons::double_saber_settings {

inline constexpr std::string_view kDoubleSaberTemplate = "DoubleSaber";

}  // namespace weapons::double_saber_settings
