#pragma once
// The battle axe's names that other code looks up: its registered templates and the delayed calls
// of its throw.
#include <string_view>

namespace weapons::battle_axe_settings {

inline constexpr std::string_view kBattleAxeTemplate = "BattleAxe";
inline constexpr std::string_view kDashFlashTemplate = "BattleAxeDashFlash";
inline constexpr std::string_view kShockWaveTemplate = "BattleAxeShockWave";
inline constexpr std::string_view kGustTemplate = "BattleAxeGust";
inline constexpr std::string_view kInvokeReturnAxe = "ReturnAxe";      // the throw starts homing
inline constexpr std::string_view kInvokeActivateAxe = "ActivateAxe";  // the caught axe is armed again

}  // namespace weapons::battle_axe_settings
