#pragma once
// The spear's authored template: shaft and point on one body, drawn at half scale so that the
// thrust's anchor reach (3.8 and 9.89 in the spear's own frame) is 1.9 m and 4.9 m, its hinge to
// the hand, two hit components, the ready ring, SpearCont and the switched-off SpearAttack.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the spear; its root starts switched off.
const platform::Template& spearTemplate();

}  // namespace weapons
