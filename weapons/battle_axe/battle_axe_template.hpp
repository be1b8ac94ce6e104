#pragma once
// The battle axe's authored templates: the axe (the head on a hinge to the hand, the handle a
// second body welded to it, both with hit components and teleportable markers, the blade sprites,
// BattleAxedCont and its three switched-off powers on the handle) and the three power effects.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the battle axe; its root starts switched off.
const platform::Template& battleAxeTemplate();
const platform::Template& battleAxeDashFlashTemplate();
const platform::Template& battleAxeShockWaveTemplate();
const platform::Template& battleAxeGustTemplate();

}  // namespace weapons
