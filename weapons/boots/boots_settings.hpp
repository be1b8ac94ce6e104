#pragma once
// The boots' names that other code looks up: their registered templates.
#include <string_view>

namespace weapons::boots_settings {

inline constexpr std::string_view kBootsTemplate = "Boots";
inline constexpr std::string_view kBootsJetTemplate = "BootsJet";      // the propulsion under each boot
inline constexpr std::string_view kBootsBlastTemplate = "BootsBlast";  // the blast a boot sets off

}  // namespace weapons::boots_settings
