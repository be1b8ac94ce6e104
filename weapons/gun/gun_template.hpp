#pragma once
// The gun's authored templates: the pistol (one body on a hinge to the hand, its hit component,
// picture, power indicator and reload light, gunCont, the auto-fire shot and the volley, both
// switched off) and the two bullets they shoot from their pools.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the gun; its root starts switched off.
const platform::Template& gunTemplate();
// The auto-fire bullet: flies along its own x, ends on a hit or after its lifetime.
const platform::Template& gunBulletTemplate();
// The volley's bullet: flies along its own y, heavier and harder.
const platform::Template& gunVolleyBulletTemplate();

}  // namespace weapons
