#pragma once
// The bomb's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::bomb_settings {

inline constexpr std::string_view kBombTemplate = "Bomb";
inline constexpr std::string_view kThrownBombTemplate = "ThrownBomb";
inline constexpr std::string_view kThrownMegaBombTemplate = "ThrownMegaBomb";

}  // namespace weapons::bomb_settings
