#pragma once
// The gauntlet's authored templates: the weapon (a fist on one body with its hinge to the hand,
// hit component, the gem indicator, the spawn point, GauntletCont and the switched-off
// GauntletPower) and the five gem effects.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the gauntlet; its root starts switched off.
const platform::Template& gauntletTemplate();
// The gem effects, by gem: 0 a hurting, pushing field; 1 a bullet; 2 a mine; 3 a poison cloud;
// 4 a fast ray. Each ends itself.
const platform::Template& gemFieldTemplate();
const platform::Template& gemBulletTemplate();
const platform::Template& gemMineTemplate();
const platform::Template& gemCloudTemplate();
const platform::Template& gemRayTemplate();

}  // namespace weapons
