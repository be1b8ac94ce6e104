#pragma once
// The bazooka's authored templates: the bazooka (one tube on a hinge to the hand, its hit
// component, picture and indicator light, BazookaCont, the auto-fire rocket shot and the banana
// power, all switched off) and the rocket, the banana and the muzzle blast they make.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the bazooka; its root starts switched off.
const platform::Template& bazookaTemplate();
const platform::Template& bazookaRocketTemplate();  // the auto-fire shot: flies along its own -y
const platform::Template& bazookaBananaTemplate();  // the power's projectile: lands, spins fighters
const platform::Template& bazookaBlastTemplate();   // the muzzle blast, a short flash

// The burst every rocket hit shows and pushes with.
const platform::Template& bazookaRocketBurstTemplate();

}  // namespace weapons
