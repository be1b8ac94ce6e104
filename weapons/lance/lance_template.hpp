#pragma once
// The lance's authored templates: the weapon (shaft, vamplate and point on one body held by two
// distance joints, its hit component, two indicator sprites, the electric indicator, LanceCont and
// its switched-off powers LanceCharge and LanceRotOrb) and the electric orb of the spin.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the lance. Its root starts switched off.
const platform::Template& lanceTemplate();
// Registers (once) and returns the orb: an electric damage ball that goes out by itself.
const platform::Template& lanceOrbTemplate();

}  // namespace weapons
