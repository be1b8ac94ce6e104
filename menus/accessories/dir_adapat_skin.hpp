#pragma once
// dirAdapatSkin: turns an accessory with its fighter every physics step: while the fighter is
// steered left (the x of its direction below 0) the picture is mirrored, while steered right it is
// not, and with no sideways steering it stays as it was.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Sprite;
}

namespace core {
class PlayerDirection;
}

namespace menus::accessories {

class dirAdapatSkin : public platform::Component {
 public:
  platform::Ref<core::PlayerDirection> dir;  // the fighter, found at start (accessory, head, fighter)
  platform::Sprite* sp = nullptr;            // its own picture, found at start

  void onStart() override;
  void onStep() override;
};

}  // namespace menus::accessories
