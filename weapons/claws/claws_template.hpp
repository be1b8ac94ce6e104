#pragma once
// The claws' authored template: two clawed gloves, each its own body on a hinge to its hand, each
// with a hit component and an indicator gem; clawCont and the switched-off clawAbility.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the claws. Its root (claw 1) starts switched off.
const platform::Template& clawsTemplate();

}  // namespace weapons
