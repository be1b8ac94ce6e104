/*
 * Flies the boomerang from release to catch. The hinge's enabled state is the flight flag:
 * activation switches it off, and a catch switches it on again and disables the power. Contacts
 * set counters and a layer that later steps work off. The distance comes from BoomerangCont, whose
 * own pull acts alongside the homing here, and SpeedReturnFactor scales both.
 */
#include "weapons/boomerang/boomerang_launch.hpp"

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/boomerang/boomerang_cont.hpp"

namespace weapons {

namespace {
constexpr float kLaunchGain = 1.3f;
constexpr float kSpinGain = 5.0f;
constexpr float kBodyKnock = 1.0f / 2.5f, kWeaponKnock = 0.5f, kRecoverPush = 1.0f / 1.5f;
constexpr int kRecoverAfterBody = 80, kRecoverAfterWeapon = 40, kRecoverRepeat = 40, kRecoverPushAt = 2;
constexpr int kBackOnLayerFrom = 3;
}  // namespace

// Also true without a controller or hinge, so the flight code is skipped then and caught() can use
// both unchecked.
bool BoomerangLaunch::inHand() const { return !boomerang || !boomerang->hj || boomerang->hj->enabled(); }

void BoomerangLaunch::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(launchBoomerang);
  if (!FirstTime) {
    FirstTime = true;
    if (platform::SceneObject* made = makeEffect(ListPrefabEffect, variant, nullptr, {}, rbBoomer, team))
      MiniExplose = made->ref();
  }
  if (MiniExplose) MiniExplose->setActive(false);
  if (!boomerang) return;
  if (boomerang->hj) boomerang->hj->setEnabled(false);
  if (platform::RigidBody* rb = boomerang->Rb) {
    // Cleared first, so the throw doesn't add to the speed the boomerang had from the swinging
    // hand.
    rb->setVelocity({});
    rb->addImpulse(PowerHit * (LaunchSpeed * kLaunchGain));
    rb->addTorque(LaunchSpeed * kSpinGain);
  }
  timeRecoverBoomerang = 0;
  if (core::CollisionWeapon* hit = boomerang->colWeap) {
    hit->chocpowerWeapon = kThrownClash;
    hit->DAMAGE = kThrownDamage;
  }
  if (telep) telep->setEnabled(true);
  boomerang->SpeedReturnFactor = 1.0f;
}

void BoomerangLaunch::caught() {
  boomerang->hj->setEnabled(true);
  if (platform::RigidBody* hand = boomerang->rbAttached.get()) transform().setRotation(hand->rotation());
  boomerang->TimeAbilityActive = 0;
  timeToRetakeBoomerang = 0;
  if (core::CollisionWeapon* hit = boomerang->colWeap) {
    hit->chocpowerWeapon = kCaughtClash;
    hit->DAMAGE = kCaughtDamage;
  }
  if (telep) telep->setEnabled(false);
  // A catch inside the pass-through ends it too: the count-down stops with the power, and a held
  // boomerang left on the pass-through layer would never hit again.
  if (TimeRepear > 0) {
    TimeRepear = 0;
    object().setLayer(boomerang->InitialLayer);
  }
  setEnabled(false);
}

void BoomerangLaunch::onStep() {
  time -= 1;
  if (!boomerang) return;
  const float d = boomerang->Distance;
  const float k = boomerang->retrunspeed;
  platform::RigidBody* rb = boomerang->Rb;
  if (!inHand()) {
    timeToRetakeBoomerang += 1;
    // caught() zeroes the counter, so the growth test below fails on the step of a catch. In
    // flight the factor gains 0.055 a step from step 36: ten gains make it 1.55 at step 45.
    if (timeToRetakeBoomerang >= kCatchFrom) {
      if (d < kCatchWithin2) {
        caught();
      }
      if (timeToRetakeBoomerang >= kGrowFrom) boomerang->SpeedReturnFactor += kGrowth;
    }
  }
  // (150 - d) / 30 rises as the boomerang nears, from about 1.7 at 10 m to 4.2 at 5 m, which
  // offsets the shrinking toHand().
  if (!inHand() && d < kHomingWithin2 && timeToRetakeBoomerang >= kHomingFrom && rb)
    rb->addForce(boomerang->toHand() * (boomerang->SpeedReturnFactor * k * (150.0f - d) / 30.0f));
  if (rb) {
    Veloce = rb->velocity().sqrLength();
    // Above 50 m/s each step takes off a third: 60 becomes 40.
    if (Veloce > kTopSpeed2) rb->setVelocity(rb->velocity() * (1.0f / 1.5f));
  }
  if (TimeRepear > 0) {
    const int before = TimeRepear;
    TimeRepear -= 1;
    // Set to 20 by a hit, the count reads 3 on the 18th step, and the boomerang is back on its own
    // layer from then on.
    if (before <= kBackOnLayerFrom) object().setLayer(boomerang->InitialLayer);
  }
  if (timeRecoverBoomerang > 0) {
    timeRecoverBoomerang -= 1;
    // From 80 the first push falls on the 78th step. In flight the count then restarts at 40 and
    // reaches 2 again 38 steps later.
    if (timeRecoverBoomerang == kRecoverPushAt && rb) {
      rb->addImpulse(boomerang->toHand() * (k * kRecoverPush));
      if (!inHand()) timeRecoverBoomerang = kRecoverRepeat;
    }
  }
}

void BoomerangLaunch::flash(platform::Vec2 at) {
  platform::SceneObject* f = MiniExplose.get();
  if (!f) return;
  // Off and on again, to restart a flash still active from the last hit.
  f->setActive(false);
  f->setActive(true);
  f->transform().setPosition({at.x, at.y, 0.0f});
}

void BoomerangLaunch::onContactBegin(const platform::Contact& contact) {
  if (inHand() || !boomerang) return;
  platform::SceneObject& other = contact.otherObject();
  platform::RigidBody* rb = boomerang->Rb;
  const float k = boomerang->retrunspeed;
  const int layer = other.layer();
  if (layer == core::layers::kBody[0] || layer == core::layers::kBody[1]) {
    object().setLayer(core::layers::kPassThrough);
    TimeRepear = kPassThrough;
    flash(contact.point);
    timeRecoverBoomerang = kRecoverAfterBody;
    if (rb) rb->addImpulse(boomerang->toHand() * (k * kBodyKnock));
    // Raises the count to 18 but never lowers it, so an early hit leaves three steps to the first
    // possible catch at 21.
    if (timeToRetakeBoomerang <= kAfterHit - 1) timeToRetakeBoomerang = kAfterHit;
  }
  if (other.tag == core::settings::kTagWeaponPart) {
    object().setLayer(core::layers::kPassThrough);
    TimeRepear = kPassThrough;
    timeRecoverBoomerang = kRecoverAfterWeapon;
    flash(contact.point);
    if (rb) rb->addImpulse(boomerang->toHand() * (k * kWeaponKnock));
    if (timeToRetakeBoomerang <= kAfterHit - 1) timeToRetakeBoomerang = kAfterHit;
  }
}

}  // namespace weapons
