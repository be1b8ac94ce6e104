/*
 * An entry passes the layer test, spends the pick-up and hands the part to Bigger through
 * Stickman.
 */
#include "weapons/shared/colide_reset_jump.hpp"

#include "core/fight/layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void ColideResetJump::onTriggerBegin(platform::Collider& other) {
  const int layer = other.object().layer();
  if ((layer != core::layers::kWeapon[0] && layer != core::layers::kBody[1]) || !mutation) return;
  // Cleared before growing, so a second part entering later finds the pick-up spent.
  mutation = false;
  Stickman = other.object().ref();
  Bigger();
}

void ColideResetJump::Bigger() {
  object().setActive(false);
  platform::SceneObject* part = Stickman.get();
  // The fighter is taken to be the part's direct parent; without one nothing grows, though the
  // pick-up is already off.
  platform::Transform* fighter = part ? part->transform().parent() : nullptr;
  if (!fighter) return;
  for (platform::RigidBody* body : fighter->object().getComponentsInChildren<platform::RigidBody>()) {
    const platform::Vec3 s = body->transform().localScale();
    body->transform().setLocalScale({s.x * kGrowth, s.y * kGrowth, s.z});
  }
}

}  // namespace weapons
