#pragma once
// The rule by which every controller fires: the stick is pushed out while the weapon is ready,
// which arms it, and the power fires in the first step in which the stick is back at exactly zero
// with no finger on it. A stick merely near the centre neither arms nor fires.
namespace weapons {

// Squared stick length from which a push arms the weapon.
inline constexpr float kArmThreshold = 0.2f;

// One physics step of the rule, after the counters have been counted down. `stickSqr` is the
// squared length of this step's `direction`; `cooldown` and `startLock` the controller's counters
// (TimeAbilityActive, StartGame); `touching` the owner's JoystickTouch. Arms `armed` when the
// weapon is ready and the stick is pushed; returns true (and disarms) when the power fires now.
bool releaseStep(float stickSqr, int cooldown, int startLock, bool touching, bool& armed);

}  // namespace weapons
