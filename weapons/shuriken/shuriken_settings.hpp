#pragma once
// The shuriken's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::shuriken_settings {

inline constexpr std::string_view kShurikenTemplate = "Shuriken";
inline constexpr std::string_view kThrownShurikenTemplate = "ThrownShuriken";
inline constexpr std::string_view kFireDashFlameTemplate = "ShurikenFireDashFlame";

}  // namespace weapons::shuriken_settings
