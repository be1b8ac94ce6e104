#pragma once
// The axe's authored templates: the weapon (handle and head on one body, its hinge to the hand,
// hit component, the striking area with AxeCol, AxeCont and the switched-off AxeExplosion) and
// the blast the slam sets off.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the axe. Its root starts switched off.
const platform::Template& axeTemplate();
// Registers (once) and returns the blast: a growing damage circle that pushes enemies away and
// switches itself off after a third of a second.
const platform::Template& axeBlastTemplate();

}  // namespace weapons
