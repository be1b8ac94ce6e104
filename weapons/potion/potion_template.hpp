#pragma once
// The potion's authored templates: the weapon (a flask on one body with its hinge to the hand, hit
// component, picture and indicator, the fluid glow, PotionCont, the switched-off giant potion and
// bomb-throwing powers), the giant potion's splash, and the thrown potion bomb.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the potion; its root starts switched off.
const platform::Template& potionTemplate();
const platform::Template& potionSplashTemplate();
const platform::Template& potionBombTemplate();

// The burst every flask hit shows and pushes with.
const platform::Template& potionFlaskBurstTemplate();

}  // namespace weapons
