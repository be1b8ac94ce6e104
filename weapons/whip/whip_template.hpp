#pragma once
// The whip's authored template: the handle on a free hinge, pushed by the handling force, and a
// chain of links held by newHingeJoint, the last two striking; whipCont with its three tints.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the whip. Its root starts switched off.
const platform::Template& whipTemplate();

}  // namespace weapons
