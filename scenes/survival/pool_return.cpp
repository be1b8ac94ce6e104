/*
 * Each enabling restarts the life clock and stops the body, so a reused piece gets its full life
 * again; each step then tests age and height.
 */
#include "scenes/survival/pool_return.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace scenes::survival {

void PoolReturn::onEnabled() {
  onSince_ = world().time();
  if (auto* body = object().getComponent<platform::RigidBody>()) {
    body->setVelocity({0.0f, 0.0f});
    body->setAngularVelocity(0.0f);
  }
}

void PoolReturn::onStep() {
  if (world().time() - onSince_ >= lifeSeconds || transform().position().y < floorY) object().setActive(false);
}

}  // namespace scenes::survival
