#pragma once
// The portal gun's authored template: the gun (one body on a hinge, hit component, indicator,
// PortalGunCont and the switched-off PortalGunShot) with its two shots and its pair of portals,
// switched off under it until the first firing takes them out into the world.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the portal gun; its root starts switched off.
const platform::Template& portalGunTemplate();

}  // namespace weapons
