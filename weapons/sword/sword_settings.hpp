#pragma once
// The sword's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::sword_settings {

inline constexpr std::string_view kSwordTemplate = "Sword";
inline constexpr std::string_view kSwordDashFlowTemplate = "SwordDashFlow";

}  // namespace weapons::sword_settings
