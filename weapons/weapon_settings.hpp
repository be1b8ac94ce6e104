#pragma once
// The names weapon code of several families looks up. A family's own contract names live in
// weapons/<family>/<family>_settings.hpp; names a builder uses once stay in its file.
#include <string_view>

namespace weapons::settings {

// The shared projectile motions (weapons/shared): delayed-call names.
inline constexpr std::string_view kInvokeRingBuild = "CreateRing";  // projAutour: copies of the projectile
inline constexpr std::string_view kInvokeRingBurst = "Explosion";   // projAutour: the burst

// Blasts and traps (weapons/shared): delayed-call names.
inline constexpr std::string_view kInvokeDestroyOnHit = "DestroyOnHitOff";  // DestroyOnHit: the switch-off


// Electric effects (weapons/shared): delayed-call names.
inline constexpr std::string_view kInvokeElecBladeRearm = "ElecBladeRearm";  // elecBlade: armed again
inline constexpr std::string_view kInvokeElectricChange = "ElectricChange";  // disemblr: armed again
inline constexpr std::string_view kInvokeRemoveInvis = "removeInvis";        // dividBullet: the end

}  // namespace weapons::settings
