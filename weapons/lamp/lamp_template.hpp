#pragma once
// The lamp's authored templates: the weapon (handle and lantern on one body, its hinge to the hand,
// hit component, the flame that carries LampAbilities and shows the ready power, LampCont) and the
// three effects: the fire ball, the glow and the laser.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the lamp. Its root starts switched off.
const platform::Template& lampTemplate();
const platform::Template& lampFireTemplate();   // a slow, falling fire ball
const platform::Template& lampGlowTemplate();   // a flash round the lamp that hurts and pushes
const platform::Template& lampLaserTemplate();  // a fast straight bolt

}  // namespace weapons
