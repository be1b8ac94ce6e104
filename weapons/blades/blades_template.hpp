#pragma once
// The blades' authored template: blade 1 on the root body and blade 2 on its own, each hinged to
// a hand with its hit component, picture and flight marker; the charge indicator that follows
// the head; the electric beam (line and damaging body) and its effect link; BladesCont and the
// switched-off BladesAbility.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the blades; the root starts switched off.
const platform::Template& bladesTemplate();

}  // namespace weapons
