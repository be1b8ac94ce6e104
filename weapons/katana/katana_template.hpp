#pragma once
// The katana's authored template: the curved blade, guard and long grip on one body, two hinges
// (one per hand), the hit component, the fire effect, KatanaCont and the switched-off KatanaSlash.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the katana. Its root starts switched off.
const platform::Template& katanaTemplate();

}  // namespace weapons
