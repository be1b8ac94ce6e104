#pragma once
// The bomb's authored templates: the weapon (the bomb in the hand on one body with its hinge, hit
// component, the two in-hand sprites, BombCont and the two switched-off lobbing powers) and the
// thrown bombs, normal and mega: a fused, bouncing ball with its smoke and its blast.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the bomb; its root starts switched off.
const platform::Template& bombTemplate();
const platform::Template& thrownBombTemplate();
const platform::Template& thrownMegaBombTemplate();

}  // namespace weapons
