#pragma once
// Moves its object like a ball thrown in the demo: falls, bounces on the ground and the side
// walls, and spins with its speed. Each frame on the scaled frame time.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace scenes::demo {

class DemoMover : public platform::Component {
 public:
  platform::Vec2 velocity;  // metres per second
  float radius = 0.5f;      // metres, for the bounces
  float halfWidth = 18.0f;  // the walls at plus and minus this x

  void onFrame() override;
};

}  // namespace scenes::demo
