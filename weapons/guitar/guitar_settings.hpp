#pragma once
// The guitar's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::guitar_settings {

inline constexpr std::string_view kGuitarTemplate = "Guitar";
inline constexpr std::string_view kGuitarChordTemplate = "GuitarChord";  // power 0, the attack
inline constexpr std::string_view kGuitarRiseTemplate = "GuitarRise";    // power 1, the rise
inline constexpr std::string_view kGuitarDroneTemplate = "GuitarDrone";  // power 2, the stagnant

}  // namespace weapons::guitar_settings
