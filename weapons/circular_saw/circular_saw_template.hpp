#pragma once
// The circular saw's authored template: the blade (its body with a circle and two crossed teeth
// boxes, the motor hinge to the handle, its hit component, CircularSawGrow switched off) and the
// handle (its own body, the hinge to the hand, its hit component), with CircularSawCont.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the circular saw; its root (the blade) starts switched off.
const platform::Template& circularSawTemplate();

}  // namespace weapons
