#pragma once
// The paintbrush's authored templates: the brush (one body on a hinge, handle and bristles each with
// a hit component, the ready glow and indicator, one tether per drop, PaintbrushCont and the
// switched-off PaintbrushInk) and the ink drop (stored switched off) with its two solid pieces.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the paintbrush; its root starts switched off.
const platform::Template& paintbrushTemplate();
// Registers (once) and returns the ink drop; its root is stored switched off.
const platform::Template& inkDropTemplate();

}  // namespace weapons
