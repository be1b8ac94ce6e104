#pragma once
// The dagger's authored templates: the weapon (a short blade with its grip on one body, its hinge
// to the hand, hit component, the ready gem, DaggerCont and the switched-off DaggerDash) and the
// dash's trail.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the dagger; its root starts switched off.
const platform::Template& daggerTemplate();
// Registers (once) and returns the trail: team-coloured particles with an Effect link.
const platform::Template& daggerTrailTemplate();

}  // namespace weapons
