#pragma once
// The wheels' authored template: two wheels, each its own body on a hinge to a shin's ankle, with
// a hit component, a foot component and a spark trail; wheelCont.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the wheels. Its root (wheel 1) starts switched off.
const platform::Template& wheelsTemplate();

}  // namespace weapons
