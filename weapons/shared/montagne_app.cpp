/*
 * Brings two existing objects to the place where the seed meets the ground, so a landing creates
 * nothing new. onCreated first gives both the seed's own parent, because as children of the seed
 * they would vanish when it switches itself off.
 */
#include "weapons/shared/montagne_app.hpp"

#include "core/fight/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void MontagneApp::onCreated() {
  platform::Transform* parent = transform().parent();
  if (Montagne) Montagne->transform().setParent(parent, true);
  if (MontagneCollision) MontagneCollision->transform().setParent(parent, true);
}

void MontagneApp::onTriggerBegin(platform::Collider& other) {
  if (other.object().layer() != core::layers::kGround) return;
  const platform::Vec3 at = transform().position();
  float rotation = 0.0f;
  if (platform::SceneObject* mountain = Montagne.get()) {
    // Switched off first in case it still stands from an earlier landing: only a real off-to-on
    // change makes its components start over at the new pose.
    mountain->setActive(false);
    mountain->transform().setPose(at, 0.0f);
    mountain->setActive(true);
    rotation = mountain->transform().rotation();
  }
  if (platform::SceneObject* solid = MontagneCollision.get()) {
    solid->setActive(false);
    solid->transform().setPose(at, rotation);
    solid->setActive(true);
  }
  object().setActive(false);
}

}  // namespace weapons
