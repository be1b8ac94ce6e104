#pragma once
// The arm cannon's authored templates: the cannon (one body on a hinge to the hand, its hit
// component and picture, ArmCannonCont, the auto-fire shot and the three powers, all switched off)
// and the shots and effects they make.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the arm cannon; its root starts switched off.
const platform::Template& armCannonTemplate();
const platform::Template& armCannonPelletTemplate();  // the auto-fire shot
const platform::Template& armCannonBoltTemplate();    // power 0: the green bolt
const platform::Template& armCannonFlashTemplate();   // the bolt's muzzle flash
const platform::Template& armCannonBeamTemplate();    // power 1: the red laser
const platform::Template& armCannonGlowTemplate();    // the laser's charge glow (child 0: its flash)
const platform::Template& armCannonOrbTemplate();     // power 2: the blue orb

}  // namespace weapons
