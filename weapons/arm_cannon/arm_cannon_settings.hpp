#pragma once
// The arm cannon's names that other code looks up: its registered templates.
#include <string_view>

namespace weapons::arm_cannon_settings {

inline constexpr std::string_view kArmCannonTemplate = "ArmCannon";
inline constexpr std::string_view kPelletTemplate = "ArmCannonPellet";  // the auto-fire shot
inline constexpr std::string_view kBoltTemplate = "ArmCannonBolt";      // the green bolt
inline constexpr std::string_view kFlashTemplate = "ArmCannonFlash";    // the bolt's muzzle flash
inline constexpr std::string_view kBeamTemplate = "ArmCannonBeam";      // the red laser
inline constexpr std::string_view kGlowTemplate = "ArmCannonGlow";      // the laser's charge, its flash as child 0
inline constexpr std::string_view kOrbTemplate = "ArmCannonOrb";        // the third power's shot

}  // namespace weapons::arm_cannon_settings
