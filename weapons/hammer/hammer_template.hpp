#pragma once
// The hammer's authored templates: the weapon (the head on the root body, the handle on its own
// body with the hinge to the hand and the joint to the head, two hit components, the cooldown bar
// along the handle, HammerCont and the switched-off HammerRotation) and the spin's swirl.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the hammer; its root starts switched off.
const platform::Template& hammerTemplate();
// Registers (once) and returns the swirl shown while the hammer spins.
const platform::Template& hammerSpinTemplate();

}  // namespace weapons
