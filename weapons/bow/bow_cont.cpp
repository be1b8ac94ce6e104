/*
 * Fits a bow into one hand, shapes its string and decides when to shoot. InitWeapon picks the
 * drawing arm and joins the bow while it is switched off. onStep then runs the clocks, steers,
 * lets a release fire the power and starts a plain shot at full draw. Plain shots and the volley
 * both run through FastShots, whose enabled state tells the controller whether one is under way.
 */
#include "weapons/bow/bow_cont.hpp"

#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "weapons/bow/bow_shot.hpp"

namespace weapons {

namespace {

constexpr float kStringDepth = -2.0f;

// Gives an empty reference for an index past the end or a null entry, so callers need no range
// check.
platform::Ref<platform::RigidBody> item(const std::vector<platform::RigidBody*>& bodies, size_t i) {
  return i < bodies.size() && bodies[i] ? bodies[i]->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
}

}  // namespace

core::ABILITY_CLASS* BowCont::abilityFor(int /*power*/) { return FastShots; }

void BowCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team, int slot) {
  // Off until everything is set, so that the joint, layer and position are in place before the bow
  // is switched on again.
  object().setActive(false);
  BrasCorrection = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  PartEquipped = slot;
  if (owner) {
    // The bow sits in the hand given; the other hand draws.
    const size_t drawing = slot != 0 ? 0 : 1;
    // Slot 0 gives drawing 1: Bras and AvantBras come from entry 1, and AvantBras2 from entry 0,
    // the bow's side. Any other slot swaps the two.
    Bras = item(owner->mainsR, drawing);
    AvantBras = item(owner->BrasR, drawing);
    AvantBras2 = item(owner->BrasR, 1 - drawing);
  }
  claimOrRemove(owner, slot);
  numTeam = team;
  if (fj) fj->setConnectedBody(limb);
  rbAttached = BrasCorrection;
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  if (colWeap) setUpHitComponent(*colWeap, owner, team);
  TypeWeapon = variant;
  takeTeamLayer(team);
  placeOnLimb(limb);
  object().setActive(true);
  if (spIndic) {
    posspIndic = spIndic->transform().localPosition().x;
    if (weapData) spIndic->color = weapData->readyColour(AbilityActive, spIndic->color);
  }
  // The wrist holds the bow rigid.
  if (limb) {
    if (auto* wrist = limb->object().getComponent<platform::HingeJoint>()) {
      wrist->setLimits(-kWristLimit, kWristLimit);
      wrist->setUseLimits(true);
    }
  }
}

void BowCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(cooldownTint);
  startAbility(FastShots, power, TypeWeapon);
  if (core::PlayerDirection* owner = playDir.get()) {
    // The archer stands still for the volley.
    owner->ColTime = 0;
    for (platform::RigidBody* b : {owner->RelativeCorpsPoint, owner->tete, owner->corpsR})
      if (b) b->setVelocity({});
    for (size_t k = 0; k < 2 && k < owner->corps.size(); ++k)
      if (owner->corps[k]) owner->corps[k]->setEnabled(false);
  }
  multishot = true;
  reduce = kRapidReduce;
  knockback = kRapidKnockback;
  setAttack(false);
}

// activePower calls this with false once the volley has started; giving the footing back takes a
// call with true.
void BowCont::setAttack(bool on) {
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  for (core::Pied* foot : owner->pieds)
    if (foot) foot->setEnabled(on);
  for (size_t k = 0; k < owner->corps.size(); ++k) {
    if (owner->corps[k]) owner->corps[k]->setEnabled(on);
    if (k < owner->jambes.size() && owner->jambes[k]) owner->jambes[k]->setEnabled(on);
  }
}

void BowCont::onStep() {
  countDown();
  // Counts steps only while the power is off, so the steps of a running shot or volley are left
  // out.
  if (FastShots && !FastShots->enabled()) CoolDownShoot += 1;
  showIndicator();
  // When steer returns false, neither a release nor a full draw can shoot in this step.
  if (!steer()) return;
  fireOnRelease();
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  // A plain shot needs a full draw, a non-zero aim and StartGame at 0 or below. It passes power 0
  // and, unlike activePower, starts no cooldown here and leaves the owner's footing on.
  if (FastShots && drawLevel() >= kDrawTop && owner->direction != platform::Vec2{} && StartGame <= 0) {
    startAbility(FastShots, 0, TypeWeapon);
    NumShoot += 1;
  }
  if (owner->CharData && owner->CharData->Hp < 0.0f && ArcFil) ArcFil->object().setActive(false);
}

void BowCont::onLateFrame() {
  // Leaves the string alone while the power is on, so a drawn shape is not overwritten.
  if (FastShots && !FastShots->enabled()) drawString(false);
}

void BowCont::drawString(bool drawn) {
  if (!ArcFil || !AttachFil1 || !AttachFil2) return;
  auto at = [](platform::Vec2 p) { return platform::Vec3{p.x, p.y, kStringDepth}; };
  const platform::Vec2 end1 = AttachFil1->transform().position().xy();
  const platform::Vec2 end2 = AttachFil2->transform().position().xy();
  const platform::RigidBody* hand = Bras.get();
  ArcFil->setPosition(0, at(end1));
  // Undrawn, or with no drawing hand, the middle point falls on the first end and the string is
  // one straight line. With ends (0, 1) and (0, -1) and the hand at (-0.5, 0), a drawn string runs
  // (0, 1), (-0.5, 0), (0, -1) and an undrawn one (0, 1), (0, 1), (0, -1).
  ArcFil->setPosition(1, at(drawn && hand ? hand->position() : end1));
  ArcFil->setPosition(2, at(end2));
}

}  // namespace weapons
