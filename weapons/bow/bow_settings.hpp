#pragma once
// The bow's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::bow_settings {

inline constexpr std::string_view kBowTemplate = "Bow";
inline constexpr std::string_view kBowArrowTemplate = "BowArrow";
inline constexpr std::string_view kArrowBurstTemplate = "BowArrowBurst";

}  // namespace weapons::bow_settings
