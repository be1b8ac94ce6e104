#include "weapons/dagger/teleport_knife.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

namespace {
constexpr float kReleaseDivisor = 1.1f;
}

void teleportKnife::collectBodies() {
  bodies_.clear();
  if (PointToChange)
    for (platform::RigidBody* body : PointToChange->getComponentsInChildren<platform::RigidBody>(true))
      bodies_.push_back(body->ref<platform::RigidBody>());
}

void teleportKnife::onStep() {
  time += 1;
  if (time == kMoveStep) {
    const platform::Vec3 knife = transform().position();
    if (Corps) {
      const platform::Vec3 corps = Corps->transform().position();
      DistanceToTeleport = {knife.x - corps.x, knife.y - corps.y, knife.z - corps.z};
    }
    collectBodies();
    const platform::Vec2 target = knife.xy() + DistanceToTeleport.xy() * 0.5f;
    // Put there at once: the physics would clip a move of more than 2 m in one step.
    for (const platform::Ref<platform::RigidBody>& body : bodies_)
      if (body) body->setPosition(target);
  }
  if (time > kReleaseAfter) {
    // The bodies found at the move (the object's tree does not change in between).
    if (bodies_.empty()) collectBodies();
    const platform::Vec2 v{xVeloce / kReleaseDivisor, yVeloce / kReleaseDivisor};
    for (const platform::Ref<platform::RigidBody>& body : bodies_)
      if (body) body->setVelocity(v);
    bodies_.clear();
    object().setActive(false);
  }
}

}  // namespace weapons
