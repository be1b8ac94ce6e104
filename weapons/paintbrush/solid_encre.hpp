#pragma once
// A solid piece of ink, on each piece a drop can leave. While switched on (a crate) it squares its
// scale up, each side closing a quarter of the gap a step, then shrinks by DimChanger a step down to
// a side of 5, and switches its collider on once it is small enough; a bar keeps it switched off
// and its collider on.
#include "platform/runtime/component.hpp"

namespace platform {
class BoxCollider;
class Sprite;
}  // namespace platform

namespace weapons {

class solidEncre : public platform::Component {
 public:
  float xDim = 0.0f;                      // the target scale
  float yDim = 0.0f;
  float DimChanger = 0.0f;                // shrink per step once square; 0.5 from the start
  platform::Sprite* Box = nullptr;        // the crate look (template)
  platform::Sprite* barAcier = nullptr;   // the bar look (template)
  platform::BoxCollider* box = nullptr;   // the piece's collider (template)

  static constexpr float kSquareWithin = 0.1f;
  static constexpr float kShrinkDownTo = 5.0f;
  static constexpr float kSolidBelow = 13.5f;

  void onStart() override;
  void onEnabled() override;
  void onDisabled() override;
  void onStep() override;
};

}  // namespace weapons
