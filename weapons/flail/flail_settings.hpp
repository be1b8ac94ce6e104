#pragma once
// The flail's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::flail_settings {

inline constexpr std::string_view kFlailTemplate = "Flail";
inline constexpr std::string_view kFlailBlastTemplate = "FlailBlast";
inline constexpr std::string_view kFlailShockTemplate = "FlailShock";

}  // namespace weapons::flail_settings
