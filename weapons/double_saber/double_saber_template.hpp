#pragma once
// The double saber's authored template: two double-bladed sabers (saber 1 on the root, saber 2 a
// child that moves beside it at the equipping), each with its body, hinge to a hand, hit component,
// indicator and trail; SaberCont and the switched-off saberRotate.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the double saber. Its root starts switched off.
const platform::Template& doubleSaberTemplate();

}  // namespace weapons
