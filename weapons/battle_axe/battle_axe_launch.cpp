/*
 * Throws the axe and brings it back. onActivated frees it from the hinge, pushes the head and
 * schedules ReturnAxe; from then on onStep pulls it towards the hand until catchAxe rejoins the
 * hinge. ActivateAxe follows shortly after and restores the held state. BattleAxeCol reads Throw
 * and Return to recognise the outward flight.
 */
#include "weapons/battle_axe/battle_axe_launch.hpp"

#include <algorithm>

#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "weapons/battle_axe/battle_axe_settings.hpp"
#include "weapons/battle_axe/battle_axed_cont.hpp"

namespace weapons {

namespace {
constexpr float kHandTurn = 180.0f;  // the handle lies along the hand, reversed
constexpr float kSpeedBrake = 1.5f, kNearBrake = 1.1f;
}  // namespace

void BattleAxeLaunch::setDamage(float head, float handle) {
  if (!Axe) return;
  if (Axe->colWeaps[0]) Axe->colWeaps[0]->DAMAGE = head;
  if (Axe->colWeaps[1]) Axe->colWeaps[1]->DAMAGE = handle;
}

void BattleAxeLaunch::setFlying(bool on) {
  if (!Axe) return;
  for (core::teleportable* marker : Axe->tele)
    if (marker) marker->setEnabled(on);
}

void BattleAxeLaunch::onActivated(int duration, core::PlayerDirection* owner, int variant, int team) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  playOnce(throwWeap);
  makeFlow(variant, team);
  electricChocWave = false;
  // A wave still showing from the last throw would make BattleAxeCol ignore the new impact.
  if (Flow) Flow->setActive(false);
  // The hinge lets go before the impulse, otherwise the hand would hold the axe back.
  if (Axe && Axe->hj) Axe->hj->setEnabled(false);
  Throw = true;
  Return = false;
  if (rbAxe) rbAxe->addImpulse(PowerHit * speedDash);
  invoke(battle_axe_settings::kInvokeReturnAxe, kReturnAfter, [this] { ReturnAxe(); });
  setDamage(kThrownHead, kThrownHandle);
  setFlying(true);
}

void BattleAxeLaunch::onStep() {
  // The catch ends this power, not the counter: time may run below zero, and each such step writes
  // the cooldown again.
  time -= 1;
  if (time <= 0 && Axe) Axe->TimeAbilityActive = kHoldCooldown;
  if (!Return || !Axe || !rbAxe) return;
  platform::RigidBody* hand = Axe->rbAttached.get();
  if (!hand) return;
  const platform::Vec2 p = hand->position() - transform().position().xy();
  distanceReal = p.sqrLength();
  // The pull is the offset times its squared length, capped at 3: at 5 m, 25 is cut to 3 and the
  // force is 15. The offset is measured from the handle, but the force acts on the head.
  Distance = std::min(distanceReal, 3.0f);
  rbAxe->addForce(p * Distance);
  if (rbAxe->velocity().sqrLength() > kTopSpeed2) rbAxe->setVelocity(rbAxe->velocity() * (1.0f / kSpeedBrake));
  // Within about 31.6 m, each step takes roughly a tenth off the speed, so the axe does not swing
  // past the hand at full pace.
  if (distanceReal < kBrakeWithin2) rbAxe->setVelocity(rbAxe->velocity() * (1.0f / kNearBrake));
  if (distanceReal < kCatchWithin2) catchAxe();
}

void BattleAxeLaunch::catchAxe() {
  setFlying(false);
  Throw = false;
  Return = false;
  platform::HingeJoint* hinge = Axe->hj;
  platform::RigidBody* hand = Axe->rbAttached.get();
  platform::RigidBody* handle = Axe->rbManche;
  // The limits stay off while the handle is turned and moved into the hand; ActivateAxe puts them
  // back.
  if (hinge) hinge->setUseLimits(false);
  if (handle && hand) {
    const float turn = hand->rotation() + kHandTurn;
    handle->setRotation(turn);
    handle->moveRotation(turn);
  }
  if (hinge) hinge->setEnabled(true);
  if (handle && hand) {
    handle->setPosition(hand->position());
    handle->moveRotation(hand->rotation() + kHandTurn);
    const platform::Vec3 here = transform().position();
    handle->object().transform().setPosition(here);
  }
  if (hinge) hinge->setEnabled(true);
  invoke(battle_axe_settings::kInvokeActivateAxe, kArmAfter, [this] { ActivateAxe(); });
  setEnabled(false);
}

void BattleAxeLaunch::ActivateAxe() {
  // Until this call the caught axe still hits with its thrown damage.
  setDamage(kHeldHead, kHeldHandle);
  if (!Axe) return;
  if (Axe->rbManche) Axe->rbManche->object().setActive(true);
  object().setActive(true);
  if (Axe->hj) {
    Axe->hj->setEnabled(true);
    Axe->hj->setUseLimits(true);
  }
  for (platform::RigidBody* b : {rbAxe, Axe->rbManche})
    if (b) {
      // Clears the homing speed so that it is not carried into the hand.
      b->setVelocity({});
      b->setAngularVelocity(0.0f);
    }
}

}  // namespace weapons
