#pragma once
// The sword's authored templates: the weapon (blade, guard and grip on one body, its hinge to the
// hand, hit component, cooldown bar, SwordCont and the switched-off SwordDash) and the dash's
// trail effect.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the sword. Its root starts switched off: InitWeapon switches it on
// once it hangs on its limb.
const platform::Template& swordTemplate();
// Registers (once) and returns the dash's trail: team-coloured particles with an Effect link.
const platform::Template& swordDashFlowTemplate();

}  // namespace weapons
