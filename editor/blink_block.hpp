#pragma once
// blinkBlock: in play, the blinking tile turns see-through and passable, then solid again, every
// 150 physics steps (3 s at 0.02 s).
#include "platform/runtime/component.hpp"

namespace platform {
class BoxCollider;
class Sprite;
}  // namespace platform

namespace editor {

class blinkBlock : public platform::Component {
 public:
  platform::Sprite* sp = nullptr;       // the tile's picture (same template tree)
  platform::BoxCollider* bc = nullptr;  // the tile's collider (same template tree)
  int count = 0;                        // physics steps since the last switch

  void onStep() override;
};

}  // namespace editor
