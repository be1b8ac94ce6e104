/*
 * Steps a bouncing ball by hand: speed first, then position, then corrections at the ground and
 * walls before the transform is written.
 */
#include "scenes/demo/demo_mover.hpp"

#include <cmath>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/demo/demo_settings.hpp"

namespace scenes::demo {

using platform::Vec2;
using platform::Vec3;

void DemoMover::onFrame() {
  const float dt = world().deltaTime();
  velocity.y += settings::kGravity * dt;
  Vec3 p = transform().position();
  p.x += velocity.x * dt;
  p.y += velocity.y * dt;
  if (p.y - radius < settings::kGroundTop && velocity.y < 0.0f) {
    p.y = settings::kGroundTop + radius;
    velocity.y = -velocity.y * settings::kBounce;
    if (velocity.y < 2.0f) velocity.y = 12.0f;  // thrown up again, so the demo keeps moving
  }
  // Only outward motion is reversed, so a ball still past the wall on the next frame is not turned
  // back into it.
  if (std::fabs(p.x) + radius > halfWidth && p.x * velocity.x > 0.0f) velocity.x = -velocity.x;
  transform().setPosition(p);
  transform().rotate(-velocity.x * dt / radius * platform::kRadToDeg);
}

}  // namespace scenes::demo
