#pragma once
// The shuriken's authored templates: the weapon (the held star on one body with its hinge to hand
// 1, its hit component, the throw and dash indicators, the first-generation level component,
// ShurikenCont, the throwing power and the switched-off FireDash), the thrown star, and the
// dash's flame.
namespace platform {
struct Template;
}

namespace weapons {

// Registers (once) and returns the shuriken. Its root starts switched off: InitWeapon switches it
// on once it hangs on its owner's hand.
const platform::Template& shurikenTemplate();
// Registers (once) and returns a thrown star: a steel star with its hit component,
// its hit piece (ColPerfect), a lifetime and an Effect link.
const platform::Template& thrownShurikenTemplate();
// Registers (once) and returns the fire dash's flame: fire particles, a burning area and a push
// that turn towards the owner's enemies.
const platform::Template& fireDashFlameTemplate();

}  // namespace weapons
