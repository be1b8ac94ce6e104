#pragma once
// The boxing gloves' authored templates: the pair (glove 0 as the root and glove 1 as its child,
// each with its body, hinge, hit component, sprite, flurry trail and multiHitCol; BoxingCont, the
// dash and the flurry switched off) and the dash's propulsion punch.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the gloves; the root starts switched off.
const platform::Template& boxingGlovesTemplate();
// The dash's punch: a fist of air sent along the aim from a glove.
const platform::Template& boxingPropulsePunchTemplate();

}  // namespace weapons
