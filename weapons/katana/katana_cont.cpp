/*
 * Each step mirrors the blade by the owner's live stick and updates the indicator before it asks
 * steer(), so both go on when steering is refused, while firing does not.
 */
#include "weapons/katana/katana_cont.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void KatanaCont::onStart() {
  WeaponCont::onStart();
  onReady();
}

void KatanaCont::connectJoints(platform::RigidBody* /*limb*/, core::PlayerDirection* owner) {
  if (owner) connectPair(hj, hj2, owner->mainsR);
}

void KatanaCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  if (fire) fire->Init(Rb, owner, numTeam);
}

void KatanaCont::onStep() {
  countDown();
  if (core::PlayerDirection* owner = playDir.get(); owner && sp) {
    if (owner->direction.x > kFacingDeadBand) sp->flipX = false;
    else if (owner->direction.x < -kFacingDeadBand) sp->flipX = true;
  }
  showIndicator();
  if (!steer()) return;
  // fireOnRelease() stands first in the test so that a katana without a fire effect still fires.
  if (fireOnRelease() && fire) fire->object().setActive(true);
}

}  // namespace weapons
