#pragma once
// The dagger's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::dagger_settings {

inline constexpr std::string_view kDaggerTemplate = "Dagger";
inline constexpr std::string_view kDaggerTrailTemplate = "DaggerTrail";

}  // namespace weapons::dagger_settings
