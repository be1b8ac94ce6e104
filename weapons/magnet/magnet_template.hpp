#pragma once
// The magnet's authored templates: the magnet (one body on a hinge to the hand, its hit component,
// the team-coloured horseshoe and the ready-coloured keeper, the grab field's target point,
// magnetCont and the three switched-off powers) and the three fields its powers make.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the magnet; its root starts switched off.
const platform::Template& magnetTemplate();
// The throw's field: pulls enemies to where the magnet stuck, then ends by itself.
const platform::Template& magnetThrowFieldTemplate();
// The grab field: drifts ahead of the magnet pulling enemies into it, then ends by itself.
const platform::Template& magnetGrabFieldTemplate();
// The polarity field on the magnet's face: child 1 the pull look, child 2 the push look.
const platform::Template& magnetPolarityFieldTemplate();

}  // namespace weapons
