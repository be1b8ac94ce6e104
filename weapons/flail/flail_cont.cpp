/*
 * Runs a ball on a rope as a weapon. InitWeapon ties the joint to the limb and passes owner and
 * team to the hit component, onStep handles leash, cooldown, firing and braking, and onLateFrame
 * redraws the rope from the current positions. A contact and the step share stopCounter: the
 * contact fills it, and later steps use it up.
 */
#include "weapons/flail/flail_cont.hpp"

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void FlailCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team, int slot) {
  PartEquipped = slot;
  claimOrRemove(owner, slot);
  numTeam = team;
  if (dj) {
    // A joint on an object of its own moves beside the ball. One on the ball's object is left
    // alone, since reparenting it would move the ball itself.
    if (&dj->object() != &object()) dj->transform().setParent(object().transform().parent());
    dj->setConnectedBody(limb);
  }
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  if (colWeap) {
    setUpHitComponent(*colWeap, owner, team);
    if (colWeap->impact) {
      colWeap->impact->setForceMagnitude(kBlastForce);
      if (auto* circle = colWeap->impact->object().getComponent<platform::CircleCollider>())
        circle->setRadius(kBlastRadius);
    }
  }
  TypeWeapon = variant;
  takeTeamLayer(team);
  // The spikes are objects with layers of their own, so each is set here. The check keeps an
  // invalid team from indexing outside kWeapon.
  if (core::layers::validTeam(team))
    for (platform::BoxCollider* spike : Pic)
      if (spike) spike->object().setLayer(core::layers::kWeapon[static_cast<size_t>(team)]);
  // The ball keeps its place in the template: the rope's length brings it to the hand.
  object().setActive(true);
}

void FlailCont::leash() {
  core::PlayerDirection* owner = playDir.get();
  if (!owner || !owner->AvanceCorps || !Rb) return;
  // toBall is not normalised, so the pull grows with distance. At 7 m the square is 49 and nothing
  // happens; at 8 m it is 64, past 60, and the body gets 8 * 70 = 560 N towards the ball.
  const platform::Vec2 toBall = Rb->position() - owner->AvanceCorps->position();
  distyoyo = toBall.sqrLength();
  if (distyoyo > kLeashSqr) owner->AvanceCorps->addForce(toBall * kLeashGain);
}

void FlailCont::showCooldown() {
  if (sp) sp->color = kCooldownTint;
}

void FlailCont::onStep() {
  leash();
  countDown();
  showIndicator();
  if (!steer()) return;
  fireOnRelease();
  // Braking steps are used up only when steer() lets the step go on.
  if (stopCounter > 0) {
    stopCounter -= 1;
    if (Rb) Rb->setVelocity(Rb->velocity() * (1.0f / kBrake));
  }
  const core::PlayerDirection* owner = playDir.get();
  if (owner && owner->CharData && owner->CharData->Hp < 0.0f && filDuYoyo) filDuYoyo->object().setActive(false);
}

void FlailCont::onLateFrame() {
  if (!filDuYoyo || !Rb) return;
  const platform::Vec2 ball = Rb->position();
  filDuYoyo->setPosition(0, {ball.x, ball.y, 0.0f});
  // Without a hand, the rope's second point stays where it was last drawn.
  if (platform::RigidBody* hand = rbAttached.get()) {
    const platform::Vec2 at = hand->position();
    filDuYoyo->setPosition(1, {at.x, at.y, 0.0f});
  }
}

void FlailCont::onContactBegin(const platform::Contact& contact) {
  if (contact.otherObject().tag != core::settings::kTagWeaponPart || !Rb) return;
  // Taken alone, the braking turns 10 m/s into about 7.7 at the clash and about 2.8 after three
  // steps at 1 / 1.4 each. A new clash during braking sets the counter back to three rather than
  // adding to it.
  Rb->setVelocity(Rb->velocity() * (1.0f / kClashBrake));
  stopCounter = kBrakeSteps;
}

}  // namespace weapons
