#pragma once
// The flail's authored templates: the ball (spiked, on its rope to the hand, hit component, the
// ready core, FlailCont and the switched-off FlailExplosion) and its two explosion effects, the
// burning blast that hurts and the shock that pushes.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the flail; its root starts switched off.
const platform::Template& flailTemplate();
// Registers (once) and returns the blast: a growing trigger circle that damages enemies.
const platform::Template& flailBlastTemplate();
// Registers (once) and returns the shock: a push field on the enemies' bodies.
const platform::Template& flailShockTemplate();

}  // namespace weapons
