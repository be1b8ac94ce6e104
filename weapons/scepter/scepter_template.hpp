#pragma once
// The scepter's authored templates: the head (the weapon object, pushed by the handling force)
// welded on the handle, whose hinge holds it in the hand; the indicator's sparkles; ScepterCont and
// three switched-off shooting powers; and their projectiles (a bolt, a ray, a steered wisp).
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the scepter. Its root starts switched off.
const platform::Template& scepterTemplate();
const platform::Template& scepterBoltTemplate();
const platform::Template& scepterRayTemplate();
const platform::Template& scepterWispTemplate();

}  // namespace weapons
