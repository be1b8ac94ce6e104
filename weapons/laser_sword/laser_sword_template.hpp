#pragma once
// The laser sword's authored templates: the sword (one body on a hinge to the hand, its hit
// component, hilt, glowing blade, three power lights, LaserswordCont, the two shots and the throw,
// all switched off) and the two projectiles of its shots.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the laser sword; its root starts switched off.
const platform::Template& laserSwordTemplate();
// Power 0's shot: a slow wide wave that shoves.
const platform::Template& laserSwordForceWaveTemplate();
// Power 1's shot: a fast small bolt.
const platform::Template& laserSwordBoltTemplate();

}  // namespace weapons
