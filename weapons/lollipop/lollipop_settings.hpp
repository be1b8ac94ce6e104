#pragma once
// The lollipop's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::lollipop_settings {

inline constexpr std::string_view kLollipopTemplate = "Lollipop";
inline constexpr std::string_view kPunchTemplate = "LollipopPunch";  // effect 0: shown through the dash
inline constexpr std::string_view kAimTemplate = "LollipopAim";      // effect 1: shown through a recoil
inline constexpr std::string_view kBlastTemplate = "LollipopBlast";  // effect 2: the blast a recoil fires

}  // namespace weapons::lollipop_settings
