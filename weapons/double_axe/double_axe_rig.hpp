#pragma once
// The double axe as a scene carries it: handle and blade wired to one fighter's first hand, the
// shock wave, the gust and the rage flash, the owner's right stick. A scene (or a test) calls
// this once per fighter that fights with it; nothing registers it as a template.
namespace core {
class PlayerDirection;
}

namespace platform {
class Joystick;
}

namespace weapons {

class DoubleAxe;

// Builds the double axe under `owner`'s object, hung from its first hand, for `team` (0 to 3).
// `rightStick` may be null (a computer fighter steers through its direction).
DoubleAxe* rigDoubleAxe(core::PlayerDirection& owner, int team, platform::Joystick* rightStick);

}  // namespace weapons
