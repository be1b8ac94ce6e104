#pragma once
// The boomerang's authored templates: the boomerang (one body on a hinge held at an arm's end, hit
// component, teleportable marker, BoomerangCont and the switched-off BoomerangLaunch) and its hit
// flash.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the boomerang; its root starts switched off.
const platform::Template& boomerangTemplate();
const platform::Template& boomerangHitFlashTemplate();

}  // namespace weapons
