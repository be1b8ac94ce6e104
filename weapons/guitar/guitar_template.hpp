#pragma once
// The guitar's authored templates: the weapon (neck and body on one rigid body, its hinge to the
// hand, hit component, indicator, spawn point, GuitareCont and the switched-off GuitareAbilities)
// and the three effects: the chord (attack), the rise and the drone (stagnant).
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the guitar. Its root starts switched off.
const platform::Template& guitarTemplate();
const platform::Template& guitarChordTemplate();  // a ring that hurts and pushes, with the guitar
const platform::Template& guitarRiseTemplate();   // a column that lifts enemies, following the guitar
const platform::Template& guitarDroneTemplate();  // a humming zone left where it was played

}  // namespace weapons
