/*
 * Drives a pair of claws, one on each hand. Equipping ties the hinges to the hands and gives claw
 * 2 the same layer and parent as claw 1. Each step then counts down, steers, fires on release and,
 * near the ground, moves the second hand along the stick.
 */
#include "weapons/claws/claw_cont.hpp"

#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void clawCont::connectJoints(platform::RigidBody* /*limb*/, core::PlayerDirection* owner) {
  if (owner) connectPair(hj, hj2, owner->mainsR);
}

void clawCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  if (colWeap2) setUpHitComponent(*colWeap2, owner, numTeam);
  platform::RigidBody* claw1 = rbgloves[0];
  platform::RigidBody* claw2 = rbgloves[1];
  if (!claw2) return;
  claw2->object().setLayer(object().layer());
  // Claw 2 is built as a child of claw 1; as a sibling it is no longer carried along by claw 1's
  // transform.
  if (claw1) claw2->transform().setParent(claw1->transform().parent());
}

void clawCont::onReady() {
  for (platform::Sprite* s : sps) {
    if (!s) continue;
    if (weapData) s->color = weapData->readyColour(AbilityActive, s->color);
    s->setEnabled(true);
  }
}

void clawCont::activePower(int power, int /*team*/) {
  AbilityActive = power;
  startCooldown(power);
  for (platform::Sprite* s : sps)
    if (s) s->color = cooldownTint;
  startAbility(DashAttack, power, TypeWeapon);
}

void clawCont::onStep() {
  countDown();
  showIndicator();
  if (!steer()) return;
  fireOnRelease();
  core::PlayerDirection* owner = playDir.get();
  if (owner->ColTime <= 0 || owner->mainsR.size() < 2 || !owner->mainsR[1]) return;
  platform::RigidBody* hand2 = owner->mainsR[1];
  // With speedMain 14, a stick vector of length 1 gives 14 / 1.7 = 8.24 m/s, or about 0.16 m in a
  // 0.02 s step.
  hand2->movePosition(hand2->position() + direction * (speedMain / kSpeedDivisor * world().fixedStep()));
}

}  // namespace weapons
