#pragma once
// The whip's names that other code looks up: its registered template.
#include <string_view>

namespace weapons::whip_settings {

inline constexpr std::string_view kWhipTemplate = "Whip";

}  // namespace weapons::whip_settings
