#pragma once
// The harp's authored templates: the harp on a hinge, pushed by the handling force, with HarpCont
// and three switched-off shooting powers; and the three projectiles they shoot (a note, a trill
// note, a chord).
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the harp. Its root starts switched off.
const platform::Template& harpTemplate();
const platform::Template& harpNoteTemplate();
const platform::Template& harpTrillTemplate();
const platform::Template& harpChordTemplate();

}  // namespace weapons
