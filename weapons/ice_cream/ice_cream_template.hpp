#pragma once
// The ice cream's authored templates: the cone and its scoop on a hinge, pushed by the handling
// force, with IceCreamCont and a switched-off InstanteProjectil; and the frozen scoop it throws,
// whose freeze trigger catches the first enemy body part it meets.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the ice cream. Its root starts switched off.
const platform::Template& iceCreamTemplate();
// Registers (once) and returns the thrown scoop: a trigger with a GlaciatEffect and an Effect link.
const platform::Template& iceCreamScoopTemplate();

}  // namespace weapons
