/*
 * Takes two blades through held, thrown and caught, and runs a beam between them on its own timer.
 * A blade's hinge records its state: throwBlade switches it off, pullBack drags the blade home and
 * switches it on again, and charge reads both hinges before starting the beam. Each step measures
 * the distances, advances the beam, pulls the blades and caps their speed, in that order.
 */
#include "weapons/blades/blades_cont.hpp"

#include <cmath>

#include "core/fighter/char_hp.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "core/fight/layers.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/blades/blades_ability.hpp"
#include "weapons/shared/suiveur.hpp"

namespace weapons {

namespace {

constexpr float kBeamHeight = 1.176f, kBeamDepth = 4.337f;
constexpr float kReturnDivisor = 60.0f;
constexpr float kSpeedCapDivisor = 1.5f;

// The beam's length gain by the blades' squared distance.
float beamDivisor(float lengthSqr) {
  // The squared length over this divisor stands in for the length without a square root: 20 m
  // gives 400 / 20 = 20, while 5 m gives 25 / 10 = 2.5. The tests must run from the largest down.
  if (lengthSqr > 3000.0f) return 100.0f;
  if (lengthSqr > 1000.0f) return 65.0f;
  if (lengthSqr > 400.0f) return 30.0f;
  if (lengthSqr > 250.0f) return 20.0f;
  if (lengthSqr > 100.0f) return 15.0f;
  return 10.0f;
}

}  // namespace

void BladesCont::onCreated() {
  if (platform::SceneObject* shared = world().find(core::settings::kSoundObject))
    if (auto* s = shared->getComponent<platform::AudioSource>()) source = s->ref<platform::AudioSource>();
}

void BladesCont::onStart() {
  WeaponCont::onStart();
  // The beam stands free between the blades.
  if (elec) elec->setParent(nullptr);
  if (Line) Line->transform().setParent(nullptr);
}

platform::RigidBody* BladesCont::hand(int i) const {
  const core::PlayerDirection* owner = playDir.get();
  return owner && static_cast<size_t>(i) < owner->mainsR.size() ? owner->mainsR[static_cast<size_t>(i)] : nullptr;
}

void BladesCont::connectJoints(platform::RigidBody* /*limb*/, core::PlayerDirection* owner) {
  if (owner) connectPair(hjs[0], hjs[1], owner->mainsR);
}

void BladesCont::onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* owner, int /*slot*/) {
  // The template makes colWeap the first entry of colWeaps, so this loop sets up the second
  // blade's component.
  for (core::CollisionWeapon* hit : colWeaps)
    if (hit && hit != colWeap) setUpHitComponent(*hit, owner, numTeam);
  if (rbBlades[1]) {
    platform::SceneObject& second = rbBlades[1]->object();
    if (core::layers::validTeam(numTeam)) second.setLayer(core::layers::kWeapon[static_cast<size_t>(numTeam)]);
    // Built as a child of the first blade, the second becomes its sibling, so a thrown first blade
    // does not carry it along.
    second.transform().setParent(object().transform().parent());
  }
  for (core::teleportable* t : telep)
    if (t) t->setEnabled(false);
  if (Indic) {
    if (owner && owner->tete) Indic->Joueur = owner->tete->object().ref();
    Indic->transform().setParent(nullptr);
  }
  if (eff) eff->Init(rbAttached.get(), owner, numTeam);
}

void BladesCont::onReady() {
  for (platform::Sprite* s : sps)
    if (s) s->setEnabled(true);
}

void BladesCont::activePower(int power, int /*team*/) {
  AbilityActive = power;
  startCooldown(power);
  startAbility(DashAttack, power, TypeWeapon);
}

bool BladesCont::throwBlade(platform::Vec2 aim, float launchSpeed) {
  for (int i = 0; i < 2; ++i) {
    platform::HingeJoint* joint = hjs[static_cast<size_t>(i)];
    platform::RigidBody* blade = rbBlades[static_cast<size_t>(i)];
    if (!joint || !joint->enabled() || !blade) continue;
    // Released before the impulse, so the launch does not drag the hand; the velocity is then
    // cleared so that the arm's swing does not change the launch speed.
    joint->setEnabled(false);
    blade->setVelocity({});
    blade->addImpulse(aim * (launchSpeed * BladesAbility::kImpulseGain));
    blade->addTorque(launchSpeed * BladesAbility::kTorqueGain);
    if (telep[static_cast<size_t>(i)]) telep[static_cast<size_t>(i)]->setEnabled(true);
    (i == 0 ? Count1 : Count2) = 0;
    return true;
  }
  return false;
}

void BladesCont::onStep() {
  countDown();
  showIndicator();
  if (!steer()) return;
  fireOnRelease();
  auto sqrTo = [this](int i) {
    platform::RigidBody* h = hand(i);
    platform::RigidBody* b = rbBlades[static_cast<size_t>(i)];
    return h && b ? (h->position() - b->position()).sqrLength() : 0.0f;
  };
  Dist1 = sqrTo(0);
  Dist2 = sqrTo(1);
  charge();
  pullBack(0, Dist1, Count1);
  pullBack(1, Dist2, Count2);
  const core::PlayerDirection* owner = playDir.get();
  // Must follow charge, which switches the strip back on at each step of the beam.
  if (owner && owner->CharData && owner->CharData->Hp < 0.0f) beamOff();
  for (int i = 1; i >= 0; --i) {
    platform::RigidBody* b = rbBlades[static_cast<size_t>(i)];
    // Above 50 m/s the speed is divided, not clamped: 60 m/s becomes 40. Held blades are slowed
    // too.
    if (b && b->velocity().sqrLength() > kSpeedCapSqr) b->setVelocity(b->velocity() * (1.0f / kSpeedCapDivisor));
  }
}

void BladesCont::charge() {
  // tempo moves by whole steps, so the equality tests below are met exactly. At 100 of 200 steps
  // the indicator has scale 0.285 and colour 0.25; at 200 it reaches 0.57 and full cyan.
  tempo += 1.0f;
  const float full = static_cast<float>(DelayUlt);
  if (spIndic) {
    const float s = tempo / (full / kIndicFull);
    spIndic->transform().setLocalScale({s, s, 1.0f});
    const float c = (tempo / full) * (tempo / full);
    spIndic->color = {0.0f, c, c, 1.0f};
  }
  if (tempo == full) {
    const bool bothHeld = hjs[0] && hjs[0]->enabled() && hjs[1] && hjs[1]->enabled();
    if (bothHeld) {
      // Steps back to 199 of 200, so the next step tests the hinges again and the beam waits,
      // fully charged, for a throw.
      tempo -= 1.0f;
    } else if (Line) {
      Line->object().setActive(true);
      stretchBeam();
      if (source && elecLine) source->playOneShot(elecLine, 1.0f);
    }
  }
  if (tempo > full) {
    if (elec) elec->object().setActive(true);
    stretchBeam();
  }
  // With the defaults the beam ends at step 250; catching both blades earlier does not cut it
  // short.
  if (tempo == full + static_cast<float>(DurationUlt)) {
    tempo = 0.0f;
    beamOff();
  }
}

void BladesCont::stretchBeam() {
  if (!rbBlades[0] || !rbBlades[1]) return;
  const platform::Vec2 p0 = rbBlades[0]->position(), p1 = rbBlades[1]->position();
  if (Line) {
    Line->setPosition(0, {p0.x, p0.y, 0.0f});
    Line->setPosition(1, {p1.x, p1.y, 0.0f});
  }
  if (!elec || tempo <= static_cast<float>(DelayUlt)) return;
  const platform::Vec2 d = p1 - p0;
  const float lengthSqr = d.sqrLength();
  elec->setRotation(std::atan2(d.y, d.x) * platform::kRadToDeg);
  const platform::Vec2 mid = (p0 + p1) * 0.5f;
  elec->setPosition({mid.x, mid.y, 0.0f});
  // onStart cleared the parent, so this local scale is also the world scale, and the strip's x
  // follows the blades' distance.
  elec->setLocalScale({lengthSqr / beamDivisor(lengthSqr), kBeamHeight, kBeamDepth});
}

void BladesCont::beamOff() {
  if (Line) Line->object().setActive(false);
  if (elec) elec->object().setActive(false);
}

void BladesCont::onDisabled() {
  // The beam stands free in the scene: a controller switched off at its owner's death takes it
  // down with it.
  beamOff();
}

void BladesCont::pullBack(int i, float dist, int& count) {
  platform::HingeJoint* joint = hjs[static_cast<size_t>(i)];
  platform::RigidBody* blade = rbBlades[static_cast<size_t>(i)];
  platform::RigidBody* h = hand(i);
  if (!joint || joint->enabled() || !blade || !h) return;
  count += 1;
  // dist is already squared, so the pull grows with the cube of the distance: at 10 m with
  // retrunspeed 2 it is 10 * 4 * 100 / 60, about 67 N.
  blade->addForce((h->position() - blade->position()) * (retrunspeed * retrunspeed * dist / kReturnDivisor));
  // A blade just thrown is still within 5 m of its hand; without the minimum count it would be
  // caught at once.
  if (dist < kCatchSqr && count >= kMinFlight) {
    blade->setRotation(h->rotation());
    joint->setEnabled(true);
    if (telep[static_cast<size_t>(i)]) telep[static_cast<size_t>(i)]->setEnabled(false);
    count = 0;
  }
}

}  // namespace weapons
