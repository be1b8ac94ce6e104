/*
 * Runs a cage drop as a cycle of two states, with the enabled flag of script as the state: off
 * waits for a trigger, on watches the fall. onTriggerBegin prepares the fall, and onStep ends it
 * by restoring what was changed on the point, ready for another drop.
 */
#include "weapons/shared/prison_point.hpp"

#include "core/fight/layers.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void PrisonPoint::onStart() {
  if (Cage) Cage->transform().setParent(nullptr, true);
  if (rb) rb->setBodyType(platform::BodyType::Dynamic);
}

void PrisonPoint::onTriggerBegin(platform::Collider& /*other*/) {
  // Anything that enters during a fall is ignored, so the cage is not lifted back to the top
  // halfway down.
  if (!script || script->enabled() || !rb) return;
  platform::RigidBody* cage = Cage.get();
  if (!cage) return;
  cage->object().setActive(false);
  script->setEnabled(true);
  // For a point at height 3 the cage starts at 23, and onStep counts it as landed once it is below
  // 5.
  const platform::Vec2 at = rb->position() + platform::Vec2{0.0f, kDropHeight};
  cage->transform().setPose({at.x, at.y, 0.0f}, 0.0f);
  rb->setBodyType(platform::BodyType::Static);
  rb->setVelocity({});
  cage->object().setActive(true);
  cage->setVelocity({0.0f, -kDropSpeed});
  // The first two teams' weapon layers: the powered layer 18 is team 0's; any other gives 12.
  cage->object().setLayer(object().layer() == core::layers::kPowered[0] ? core::layers::kWeapon[0]
                                                                         : core::layers::kWeapon[1]);
}

void PrisonPoint::onStep() {
  // When script is unset or is this very component, there is no separate flag to wait for, and the
  // height test runs each step.
  if (script && script != this && !script->enabled()) return;  // waiting: no cage is falling
  platform::RigidBody* cage = Cage.get();
  if (!cage || !rb || cage->position().y >= rb->position().y + kLandedHeight) return;
  if (script) script->setEnabled(false);
  object().setActive(false);
  cage->object().setLayer(core::layers::kInk);
  rb->setBodyType(platform::BodyType::Dynamic);
}

}  // namespace weapons
