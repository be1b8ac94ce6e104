#pragma once
// The iron hand's authored templates: the glove (one body with its hinge to the hand, hit
// component, the power light, the nozzle carrying IronHandAbilities, IronHandCont) and its four
// effects: the flame, its fireball, the jet and the laser shot.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the iron hand; its root starts switched off.
const platform::Template& ironHandTemplate();
const platform::Template& ironHandFlameTemplate();
const platform::Template& ironHandFireballTemplate();
const platform::Template& ironHandJetTemplate();
const platform::Template& ironHandLaserTemplate();

}  // namespace weapons
