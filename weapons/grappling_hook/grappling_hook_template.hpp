#pragma once
// The grappling hook's authored template: the launcher (body, fixed joint to the hand, hit
// component, the resting hook's collider and sprite, GrappinCont) and, under it, the hook (its own
// body, collider, sprite, hit component, Effect link and GrappinShot, switched off until the first
// launch) with the rope on its first child.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the grappling hook; its root starts switched off.
const platform::Template& grapplingHookTemplate();

}  // namespace weapons
