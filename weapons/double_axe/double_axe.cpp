/*
 * Drives a weapon with three powers from one method per physics step. onStep counts Cooldown down,
 * turns the steering into a unit direction and a remembered aim (Powerhit), arms and fires, then
 * advances the running power. The rage and the gust read their progress from Cooldown; a throw
 * holds Cooldown still and passes through two delayed calls, ReturnAxe to begin homing and
 * ActivateAxe to put the axe back in use. Firing waits for Cooldown to reach zero, so one power
 * has ended before the next begins.
 */
#include "weapons/double_axe/double_axe.hpp"

#include <algorithm>
#include <cmath>

#include "core/fight/fight_lookup.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/joystick.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

namespace {

// kRageStrikeEnd here and kWindEnd below are compared with ==, so they and the cooldowns that lead
// to them must stay whole numbers: steps of 1 from 150 land exactly on 128.
constexpr float kRageWindUpAbove = 148.0f, kRageStrikeEnd = 128.0f;
constexpr float kWindGrowsBelow = 235.0f, kWindBlowsBelow = -40.0f, kWindGain = 7.0f, kWindEnd = 10.0f;
constexpr float kHomingCap = 3.0f;
// The Sqr values are squared: 10000 is a speed of 100, and 1000 a distance of about 31.6.
constexpr float kFastSqr = 10000.0f, kFastDivide = 1.5f, kNearSqr = 1000.0f, kNearDivide = 1.1f;
constexpr float kJointSlack = 40.0f, kJointBack = 30.0f;
constexpr float kAiSteering = 0.25f, kRecupSteering = 0.5f;
constexpr int kRecupRead = 30;
constexpr int kArmAfter = 101;
constexpr float kArmSqr = 0.2f;
constexpr float kPunchVolume = 0.6f;

}  // namespace

// Values outside 0 to 2 give white, which fire() requests with -1 to show that no power is ready.
platform::Color DoubleAxe::powerColour(int power) {
  switch (power) {
    case 0: return {1.0f, 0.0f, 0.0f, 1.0f};
    case 1: return {1.0f, 0.0f, 1.0f, 1.0f};
    case 2: return {0.0f, 1.0f, 0.0f, 1.0f};
    default: return {1.0f, 1.0f, 1.0f, 1.0f};
  }
}

core::CollisionWeapon* DoubleAxe::handleHit() const {
  return Manche ? Manche->getComponent<core::CollisionWeapon>() : nullptr;
}

// Both markers change together: on from the throw, off again at the catch.
void DoubleAxe::setMarkers(bool on) {
  if (Manche)
    if (auto* marker = Manche->getComponent<core::teleportable>()) marker->setEnabled(on);
  if (auto* marker = object().getComponent<core::teleportable>()) marker->setEnabled(on);
}

void DoubleAxe::showChoice() {
  if (IndicColor) IndicColor->color = powerColour(PowerChoice);
}

void DoubleAxe::play(const platform::AudioClipRef& clip, float volume) {
  if (platform::AudioSource* s = source.get())
    if (clip) s->playOneShot(clip, volume);
}

void DoubleAxe::onStart() {
  setMarkers(false);
  lameChar = object().getComponent<core::CollisionWeapon>();
  PowerChoice = platform::random().range(0, 3);
  showChoice();
  if (PowerChoice == 0) platform::log::info("double axe: the throw is ready");
  if (!source)
    if (platform::AudioSource* shared = core::findSharedSoundSource(world()))
      source = shared->ref<platform::AudioSource>();
  // Once detached, these no longer follow the weapon or go inactive with it; homing() switches the
  // axe off at the catch.
  for (platform::Transform* t : ob)
    if (t) t->setParent(nullptr);
}

void DoubleAxe::onStep() {
  if (!Throw) Cooldown -= 1.0f;
  timeFirsAtt += 1;
  if (PlayerOneOrTwo) readSteering();

  if (Cooldown <= 0.0f) {
    // direction has a length of 0 or 1, so even a slight push passes kArmSqr.
    if (direction.sqrLength() > kArmSqr && timeFirsAtt >= kArmAfter) PowerhitReady = true;
    // Letting go leaves the last non-zero steering in Powerhit, and that is the aim fire() uses.
    // readSteering() does not touch JoystickOnZero for a computer owner.
    if (direction == platform::Vec2{} && PowerhitReady && !JoystickOnZero) {
      PowerhitReady = false;
      directionChosen = true;
    }
    showChoice();
  }
  if (!rage && rbSword) rbSword->addForce(direction * (maniment * world().fixedStep()));
  // Must come before the power steps: the rage's first wind-up needs Cooldown at 150 in this same
  // step.
  if (directionChosen) fire();
  if (rage) rageStrike();
  if (Wind) gust();
  if (Return) homing();
  // Placed after homing() so that the catch step itself closes the area. Until then the enabled
  // area marks this throw's wave as spent.
  if (!Throw && electricChocWave && electricChocWave->enabled()) electricChocWave->setEnabled(false);
}

void DoubleAxe::readSteering() {
  platform::Vec2 steering{};
  if (RecupHit < kRecupRead) {
    core::PlayerDirection* owner = DirPlayer.get();
    if (owner && owner->AI) {
      steering = owner->direction * kAiSteering;
    } else if (platform::Joystick* stick = rightJoystick.get()) {
      steering = stick->vector();
      JoystickOnZero = stick->held();
    }
  } else {
    // Halved here and doubled below, so Powerhit keeps its value.
    steering = Powerhit * kRecupSteering;
  }
  if (steering != platform::Vec2{}) Powerhit = steering * 2.0f;
  const float length = steering.length();
  direction = length > 1e-5f ? steering * (1.0f / length) : platform::Vec2{};
}

void DoubleAxe::fire() {
  switch (PowerChoice) {
    case 0:
      Throw = true;
      if (jointArme) jointArme->setEnabled(false);
      if (rbSword) rbSword->addImpulse(Powerhit * kThrowImpulse);
      invoke("ReturnAxe", kReturnDelay, &DoubleAxe::ReturnAxe);
      Cooldown = kThrowCooldown;
      if (lameChar) lameChar->DAMAGE = kThrownBladeDamage;
      if (core::CollisionWeapon* h = handleHit()) h->DAMAGE = kThrownHandleDamage;
      setMarkers(true);
      play(PowerAbility);
      break;
    case 2:
      Wind = true;
      Cooldown = kWindCooldown;
      windPower = 0.0f;
      if (WindParam) WindParam->setForceMagnitude(0.0f);
      if (Vent) {
        // The gust extends along its own -y, hence the 90 degrees: an aim of (1, 0) gives a
        // rotation of 90, which turns -y to point right.
        const float angle = std::atan2(Powerhit.y, Powerhit.x) * platform::kRadToDeg + 90.0f;
        Vent->transform().setRotation(angle);
        const platform::Vec3 at = transform().position();
        Vent->transform().setPosition({at.x, at.y, Vent->transform().position().z});
        Vent->setActive(true);
      }
      play(PowerWind);
      break;
    case 1:
      Cooldown = kRageCooldown;
      rage = true;
      break;
    default: break;
  }
  // The upper bound is excluded, so after a wind only 0 or 1 can come. PowerChoice still holds the
  // power just fired, so this draw has to follow the switch.
  PowerChoice = platform::random().range(0, PowerChoice == 2 ? 2 : 3);
  directionChosen = false;
  if (IndicColor) IndicColor->color = powerColour(-1);
}

// The timeline runs on Cooldown: 150 (the firing step) and 149 wind up, 148 rests, 147 to 129
// strike, 128 flashes and ends.
void DoubleAxe::rageStrike() {
  const float c = Cooldown;
  platform::Vec2 force{};
  // The wind-up pulls against the aim: a Powerhit of (2, 0) gives -400, then 1000 in the strike,
  // on each of the two bodies.
  if (c > kRageWindUpAbove) force = Powerhit * kWindUpForce;
  else if (c > kRageStrikeEnd && c < kRageWindUpAbove) force = Powerhit * kStrikeForce;
  if (force != platform::Vec2{}) {
    if (manche) manche->addForce(force);
    if (rbSword) rbSword->addForce(force);
  }
  if (c == kRageStrikeEnd) {
    if (axePunch) {
      const platform::Vec3 at = transform().position();
      axePunch->transform().setPosition({at.x, at.y, axePunch->transform().position().z});
      axePunch->setActive(true);
    }
    rage = false;
    play(PowerPunch, kPunchVolume);
  }
}

void DoubleAxe::gust() {
  if (Cooldown < kWindGrowsBelow) windPower -= 1.0f;
  // windPower is -1 at Cooldown 234 and first passes -40 at 194, giving -41 / 7, about -5.9; it
  // reaches -32 at 11.
  if (windPower < kWindBlowsBelow && WindParam) WindParam->setForceMagnitude(windPower / kWindGain);
  if (Cooldown == kWindEnd) {
    windPower = 0.0f;
    if (WindParam) WindParam->setForceMagnitude(0.0f);
    Wind = false;
  }
}

void DoubleAxe::homing() {
  if (!bras || !rbSword) return;
  const platform::Vec2 p = bras->position().xy() - transform().position().xy();
  const float sqr = p.sqrLength();
  // The pull is the offset times this capped value: 6 m away gives 6 x 3 = 18.
  Distance = std::min(sqr, kHomingCap);
  rbSword->addForce(p * Distance);
  if (rbSword->velocity().sqrLength() > kFastSqr) rbSword->setVelocity(rbSword->velocity() * (1.0f / kFastDivide));
  if (sqr < kNearSqr) rbSword->setVelocity(rbSword->velocity() * (1.0f / kNearDivide));
  if (sqr >= kCatchSqr) return;
  setMarkers(false);
  Throw = false;
  Return = false;
  if (Manche) Manche->setActive(false);
  if (jointArme) jointArme->setUseLimits(false);
  object().setActive(false);
  if (jointArme) {
    platform::Transform& t = jointArme->transform();
    const platform::Vec3 at = transform().position();
    t.setPosition({at.x, at.y, t.position().z});
    // The handle points back from the blade, so it takes the blade's rotation plus half a turn, as
    // in the rig's starting pose (180 against 0).
    t.setRotation(transform().rotation() + 180.0f);
    jointArme->setEnabled(true);
  }
  // Both objects stay off until this call, which switches them on again.
  invoke("ActivateAxe", kRearmDelay, &DoubleAxe::ActivateAxe);
}

// Ends the throw: restores the hand-held damage and the joint limits that homing() lifted, and
// clears leftover motion so that the axe does not start with its flight speed.
void DoubleAxe::ActivateAxe() {
  if (lameChar) lameChar->DAMAGE = kBladeDamage;
  if (core::CollisionWeapon* h = handleHit()) h->DAMAGE = kHandleDamage;
  if (Manche) Manche->setActive(true);
  object().setActive(true);
  if (jointArme) {
    jointArme->setEnabled(true);
    jointArme->setUseLimits(true);
  }
  for (platform::RigidBody* b : {rbSword, manche}) {
    if (!b) continue;
    b->setVelocity({});
    b->setAngularVelocity(0.0f);
  }
  if (jointArme && manche) {
    const float angle = jointArme->jointAngle();
    // Only angles beyond 40 degrees are corrected: 55 turns the handle by 25, -55 by -25, and 35
    // leaves it alone.
    if (angle > kJointSlack) manche->setRotation(manche->rotation() + (angle - kJointBack));
    else if (angle < -kJointSlack) manche->setRotation(manche->rotation() + (angle + kJointBack));
  }
  if (jointLame && rbSword) rbSword->setRotation(rbSword->rotation() + jointLame->jointAngle());
}

void DoubleAxe::onContactBegin(const platform::Contact& /*contact*/) { shockWave(object()); }

void DoubleAxe::shockWave(const platform::SceneObject& part) {
  // Only the outward flight counts, and an area already enabled blocks a second wave in the same
  // throw.
  if (!Throw || Return || !electricChocWave || electricChocWave->enabled()) return;
  if (ElectricWaveEffect && ElectricWaveEffect->activeSelf()) return;
  electricChocWave->setEnabled(true);
  if (ElectricWaveEffect) {
    const platform::Vec3 at = part.transform().position();
    ElectricWaveEffect->transform().setPosition({at.x, at.y, ElectricWaveEffect->transform().position().z});
    ElectricWaveEffect->setActive(true);
  }
}

}  // namespace weapons
