#pragma once
// The scythe's authored template: the snath and the blade on one body hung from the hand by a
// free hinge, the hit component, ScytheCont and the switched-off ScytheReap.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the scythe. Its root starts switched off.
const platform::Template& scytheTemplate();

}  // namespace weapons
