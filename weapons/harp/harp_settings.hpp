#pragma once
// The harp's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::harp_settings {

inline constexpr std::string_view kHarpTemplate = "Harp";
inline constexpr std::string_view kHarpNoteTemplate = "HarpNote";
inline constexpr std::string_view kHarpTrillTemplate = "HarpTrill";
inline constexpr std::string_view kHarpChordTemplate = "HarpChord";

}  // namespace weapons::harp_settings
