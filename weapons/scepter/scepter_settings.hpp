#pragma once
// The scepter's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::scepter_settings {

inline constexpr std::string_view kScepterTemplate = "Scepter";
inline constexpr std::string_view kScepterBoltTemplate = "ScepterBolt";
inline constexpr std::string_view kScepterRayTemplate = "ScepterRay";
inline constexpr std::string_view kScepterWispTemplate = "ScepterWisp";

}  // namespace weapons::scepter_settings
