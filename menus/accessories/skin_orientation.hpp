#pragma once
// SkinOrientation: turns an accessory with its fighter a little late: 0.7 s after it starts and
// then every 0.4 s it looks at the last sideways steering seen, weighted by `orientation`, and sets
// or clears the picture's flip. A fighter that stops keeps the facing it had.
//   normal (reverse false): weight above 0.1 clears the flip, below sets it (vertical when xy);
//   reversed:               weight above 0.1 sets the horizontal flip, below clears it.
// Before the fighter has moved the weight is 0: the normal variant starts flipped, the reversed
// one not. Exactly at 0.1 nothing changes.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Sprite;
}

namespace core {
class PlayerDirection;
}

namespace menus::accessories {

class SkinOrientation : public platform::Component {
 public:
  // The fighter. Authored in a scene; an accessory template cannot know its wearer, so when it is
  // unset at start it is found as dirAdapatSkin finds it (accessory, head, fighter).
  platform::Ref<core::PlayerDirection> dir;
  platform::Sprite* skin = nullptr;  // its own picture, found at start
  float orientation = 1.0f;          // sign and weight given to the facing, unitless (authored)
  platform::Vec2 direction{};        // the last non-zero steering seen
  bool xy = false;                   // flip vertically instead (normal variant only)
  bool reverse = false;              // the reversed variant

  void onStart() override;
  // One facing check (also the repeating call's target).
  void inclineTime();
};

}  // namespace menus::accessories
