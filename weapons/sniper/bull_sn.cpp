/*
 * Turns a landing into effects chosen by what was struck: a change to the rifle's cooldown, a
 * burst, a sound, a throw. Each physics step copies the body's velocity into Speed, and the
 * contact code works from that copy because the collision has already altered the body's own
 * velocity. Without a rifle in sniperData the cooldown calls do nothing and the other effects
 * still happen.
 */
#include "weapons/sniper/bull_sn.hpp"

#include <algorithm>
#include <cmath>

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/game_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/sniper/sniper_cont.hpp"

namespace weapons {

namespace {

constexpr float kVanishing = 0.000000000000001f;

bool onGround(const platform::SceneObject& o) {
  return o.layer() == core::layers::kGround || o.tag == core::settings::kTagGround2 ||
         o.tag == core::settings::kTagGround;
}

}  // namespace

void BullSn::onStart() {
  if (!source)
    if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
  // Taken off the bullet, the burst stays where showBurst puts it while the bullet is switched off
  // or fired again.
  if (platform::SceneObject* burst = Explose.get()) burst->transform().setParent(nullptr);
}

void BullSn::onStep() {
  if (rb) Speed = rb->velocity();
}

// Flying at (34, 0) with the contact dead ahead, d is (-0.3, 0), the cosine -1 and the angle 180,
// so the bullet bursts. With the contact straight below, d is (0, 0.06) and the angle 90, so it
// ricochets.
float BullSn::impactAngle(platform::Vec2 position, platform::Vec2 speed, platform::Vec2 point) {
  const platform::Vec2 d = position - point;
  const float lengths = d.length() * speed.length();
  if (lengths < kVanishing) return 0.0f;
  // Rounding can carry the quotient just past 1 or -1, where acos gives NaN, and NaN would fail
  // the ricochet test.
  const float cosine = std::clamp((speed.x * d.x + speed.y * d.y) / lengths, -1.0f, 1.0f);
  return std::acos(cosine) * platform::kRadToDeg;
}

void BullSn::onContactBegin(const platform::Contact& contact) {
  if (!object().activeSelf()) return;  // landed already in this step
  platform::SceneObject& other = contact.otherObject();
  // The tag is tested before the layer, so a weapon part counts as one whatever its layer.
  if (other.tag == core::settings::kTagWeaponPart) {
    object().setActive(false);
    cutCooldown(kWeaponCut);
    showBurst({0.0f, 0.0f, 0.0f, 1.0f}, kWeaponPush);
    return;
  }
  if (core::layers::isBodyLayer(other.layer())) {
    float k = kBodyThrow;
    if (other.tag == core::settings::kTagHead) {
      setCooldown(kHeadCooldown);
      showBurst(colEx, 0.0f);
      play(h, 1.0f);
      k = kHeadThrow;
    } else {
      cutCooldown(kBodyCut);
      showBurst({colEx.r / 1.2f, colEx.g / 3.0f, colEx.b / 1.2f, 1.0f}, 0.0f);
      play(c, 0.2f);
    }
    const platform::Vec2 flight = Speed;
    object().setActive(false);  // clears eject: the throw always follows
    Speed = flight;
    throwFighter(contact.otherBody, k);
    return;
  }
  if (onGround(other)) {
    const platform::Vec2 position = transform().position().xy();
    if (impactAngle(position, Speed, contact.point) <= kRicochetAngle) {
      play(s, 1.0f);
      ricochet(contact.normal);
      return;
    }
    if (!source)
      if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
    play(e, 0.4f);
    showBurst({0.0f, 0.0f, 0.0f, 1.0f}, kWallPush);
    object().setActive(false);
  }
}

// The cast drops the fraction: with 60 steps left, a body hit leaves 42 (from 42.86) and a weapon
// hit 54 (from 54.5).
void BullSn::cutCooldown(float divisor) {
  if (SniperCont* rifle = sniperData.get())
    rifle->TimeAbilityActive = static_cast<int>(static_cast<float>(rifle->TimeAbilityActive) / divisor);
}

void BullSn::setCooldown(int steps) {
  if (SniperCont* rifle = sniperData.get()) rifle->TimeAbilityActive = steps;
}

void BullSn::showBurst(platform::Color colour, float push) {
  if (platform::ParticleSystem* particles = ls.get()) particles->startColor = platform::MinMaxColor(colour);
  platform::SceneObject* burst = Explose.get();
  if (!burst) return;
  const platform::Vec3 at = transform().position();
  burst->transform().setPosition({at.x, at.y, 0.0f});
  // Written even when push is 0, so a body hit does not keep the 190 of an earlier wall burst.
  if (platform::PointEffector* effector = peExpl.get()) effector->setForceMagnitude(push);
  burst->setActive(false);  // restarts a burst still showing
  burst->setActive(true);
}

void BullSn::play(const platform::AudioClipRef& clip, float volume) {
  if (source && clip) source->playOneShot(clip, volume);
}

// The struck part's fighter is the CharHP on its parent object; a part without one is left alone.
void BullSn::throwFighter(platform::RigidBody* part, float k) {
  if (!part) return;
  platform::Transform* fighter = part->transform().parent();
  core::CharHP* hp = fighter ? fighter->object().getComponent<core::CharHP>() : nullptr;
  if (!hp || !hp->corps) return;
  CorpsDeAutreStick = hp->corps->ref<platform::RigidBody>();
  hp->corps->addImpulse(Speed * k);
  eject = true;
}

// The contact solver has taken the speed into the wall; the bullet leaves mirrored about the
// wall's normal with its authored share of the speed.
void BullSn::ricochet(platform::Vec2 normal) {
  if (!rb) return;
  // The speed along the normal, which must have unit length; zero or more means the bullet is not
  // heading into the wall, and its velocity is left alone. For Speed (30, -10) on a floor with
  // normal (0, 1) this is -10, the mirrored speed is (30, 10), and a bounce of 0.85 makes it
  // (25.5, 8.5).
  const float into = Speed.x * normal.x + Speed.y * normal.y;
  if (into >= 0.0f) return;
  rb->setVelocity((Speed - normal * (2.0f * into)) * bounce);
}

}  // namespace weapons
