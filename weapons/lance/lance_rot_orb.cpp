#include "weapons/lance/lance_rot_orb.hpp"

#include "core/fighter/player_direction.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

void LanceRotOrb::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  numAb = variant;
  TeamAbi = team;
  playOnce(electricOrb);
  if (!FirstTime && arme) {
    if (platform::SceneObject* made = makeEffect(ListPrefabEffect, numAb, arme, kOrbLocalPosition, rb, TeamAbi)) {
      made->setActive(false);
      orb = made->ref();
      FirstTime = true;
    }
  }
  if (orb) orb->setActive(true);
  rot = true;
  if (!rb) return;
  // The kick follows the sense the lance already turns in; at rest it goes negative. The speed is
  // set first so the impulse still adds to it.
  const bool positive = rb->angularVelocity() > 0.0f;
  rb->setAngularVelocity(positive ? kKickSpeed : -kKickSpeed);
  rb->addAngularImpulse(positive ? kKickImpulse : -kKickImpulse);
}

void LanceRotOrb::onStep() {
  countDown();
  if (core::PlayerDirection* owner = playDir.get()) owner->stunBras = kArmStun;
  if (rb) rb->addTorque(PowerHit.x > 0.0f ? kSpinTorque : -kSpinTorque);
}

}  // namespace weapons
