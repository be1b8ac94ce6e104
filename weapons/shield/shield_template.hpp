#pragma once
// The shield's authored template: one body (rim, face and boss) on a free hinge at the hand, its
// hit component, teleportable marker, ShieldCont and its three switched-off powers: the wall
// (ShieldGrow), the throw (ShieldLaunch) and the bash (a short, fast ShieldGrow).
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the shield. Its root starts switched off.
const platform::Template& shieldTemplate();

}  // namespace weapons
