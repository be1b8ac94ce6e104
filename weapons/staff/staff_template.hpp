#pragma once
// The staff's authored template: one long body along its own x axis, held at its centre by hand 1
// and a little behind by hand 2, its hit component, ready stripe, StaffCont and the switched-off
// StaffAbility.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the staff. Its root starts switched off.
const platform::Template& staffTemplate();

}  // namespace weapons
