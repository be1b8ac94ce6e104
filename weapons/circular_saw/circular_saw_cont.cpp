/*
 * Runs the saw from the moment it is equipped: InitWeapon ties it to a hand, an owner and a team,
 * and each step then turns the owner's stick into force, motor sense and mirroring. The blade's
 * and handle's colours show whether the power is ready, running or cooling down. Until an owner is
 * set, a step does nothing beyond the countdown.
 */
#include "weapons/circular_saw/circular_saw_cont.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void CircularSawCont::onStart() {
  WeaponCont::onStart();
  onReady();
}

void CircularSawCont::onReady() {
  if (sp) sp->color = kReadyBlade;
  if (spManche) spManche->color = kReadyHandle;
}

void CircularSawCont::onStep() {
  countDown();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  if (TimeAbilityActive == 0) onReady();
  // Scaled by the fixed step, so maniement acts as a force per second of step time; at zero no
  // body is pushed.
  const platform::Vec2 push = direction * (maniement * world().fixedStep());
  for (platform::RigidBody* b : {rbAttached.get(), rbManche, Rb})
    if (b && maniement != 0.0f) b->addForce(push);
  fireOnRelease();
  // Inside the dead zone neither the motor nor the mirroring is touched, so a stick at 0.05 leaves
  // the blade turning as it was.
  if (direction.x > kMotorDeadZone || direction.x < -kMotorDeadZone) {
    const bool right = direction.x > 0.0f;
    if (hjRot) hjRot->setMotorSpeed(right ? kMotorSpeed : -kMotorSpeed);
    if (sp) sp->flipX = right;
  }
}

void CircularSawCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  if (spManche) spManche->color = kCoolingHandle;
  startAbility(DashAttack, power, TypeWeapon);
  if (sp) sp->color = kPoweredBlade;
}

void CircularSawCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                                 int slot) {
  PartEquipped = slot;
  claimOrRemove(owner, slot);
  numTeam = team;
  if (hj) hj->setConnectedBody(limb);
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  for (core::CollisionWeapon* hit : {colWeap, colWeap2})
    if (hit) {
      hit->teamEffect = team;
      hit->ChangeExplosMask(owner);
    }
  for (core::CollisionWeapon* hit : {colWeap, colWeap2})
    if (hit) hit->PlayerBout2 = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  TypeWeapon = variant;
  takeTeamLayer(team);
  // The team is used as an index into the layer table, so an invalid one must be turned away here.
  if (core::layers::validTeam(team)) {
    const int layer = core::layers::kWeapon[static_cast<size_t>(team)];
    if (rbManche) rbManche->object().setLayer(layer);
    for (platform::BoxCollider* c : scie)
      if (c) c->object().setLayer(layer);
  }
  // The grip (not the blade) goes on the hand.
  if (limb) {
    // Subtracting the grip offset puts the grip on the hand: a hand at (3, 2) and a grip at (0.5,
    // 0) place the weapon at (2.5, 2). Depth is kept.
    const platform::Vec2 at = limb->position() - gripOffset;
    object().transform().setPosition({at.x, at.y, object().transform().position().z});
  }
  object().setActive(true);
  // Comes after the positioning, because a handle that has left the weapon's hierarchy no longer
  // follows when the weapon is moved.
  if (hj && object().transform().parent()) hj->transform().setParent(object().transform().parent());
}

}  // namespace weapons
