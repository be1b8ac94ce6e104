#pragma once
// small: the shrinking block. Once touched in play it loses 1/25 of a unit of width each physics
// step, its height in proportion, until it is less than 1 wide; then it vanishes (collider off,
// picture hidden) until the test stops.
#include "platform/runtime/component.hpp"

namespace platform {
class BoxCollider;
class Sprite;
}  // namespace platform

namespace editor {

class small : public platform::Component {
 public:
  small* sm = nullptr;                  // the component whose switch gates the shrinking (itself)
  platform::BoxCollider* bx = nullptr;  // the tile's collider (same template tree)
  platform::Sprite* sp = nullptr;       // the tile's picture (same template tree)
  int size = 0;                         // unused
  bool touch = false;                   // shrinking under way
  float rap = 1.0f;                     // |width / height|
  float xpos = 0.0f;                    // scale lost per physics step, x
  float ypos = 0.0f;                    // scale lost per physics step, y

  void onContactBegin(const platform::Contact& contact) override;
  void onStep() override;
};

}  // namespace editor
