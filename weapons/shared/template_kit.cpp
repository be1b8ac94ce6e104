/*
 * Fills in components on objects supplied by the caller, so that weapon templates need not repeat
 * the set-up. Both addHit forms end in the same code, the single-push one merely copying its value
 * into all four strengths. The contact sounds and the team colours are shared objects handed out
 * by address or reference, while sprites, hits and bursts are new on every call.
 */
#include "weapons/shared/template_kit.hpp"

#include <string>

#include "core/fight/layers.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons::kit {

namespace {
constexpr int kSampleRate = 22050;  // enough for the short effects of weapons
}  // namespace

platform::Sprite* addSprite(platform::SceneObject& o, platform::SpriteShape shape, platform::Vec2 size,
                            platform::Color color, int order, platform::Vec2 offset) {
  auto* s = o.addComponent<platform::Sprite>(shape, size, color);
  s->offset = offset;
  s->sortingOrder = order;
  return s;
}

platform::AudioClipRef sweepClip(std::string_view name, float seconds, float loudness, float waveStart,
                                 float waveEnd, platform::Vec3 vibrato) {
  // Both curves span the same time, so the sound reaches silence just as the sweep ends. A wave
  // length going from 0.002 to 0.004 s lowers the pitch from 500 to 250 Hz.
  return platform::generateClip(std::string(name), platform::Curve::linear(0.0f, loudness, seconds, 0.0f),
                                platform::Curve::linear(0.0f, waveStart, seconds, waveEnd), vibrato, kSampleRate);
}

core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, HitPush push) {
  auto* hit = o.addComponent<core::CollisionWeapon>();
  hit->DAMAGE = damage;
  hit->chocpowerWeapon = push.weapon;
  hit->chocpowerTete = push.head;
  hit->chocpowerMember = push.member;
  hit->chocpowerSmallMember = push.smallMember;
  hit->Arme_Data = &weaponContactSounds();
  return hit;
}

void buildHitBurst(platform::SceneObject& root, platform::Color colour, float push, float radius) {
  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->looping = false;
  ps->duration = 0.3f;
  // With no steady emission the puff is the single burst of 10 at time 0, and its 0.3 s lifetime
  // ends together with the system's duration.
  ps->rateOverTime = 0.0f;
  ps->bursts.push_back({0.0f, 10});
  ps->startLifetime = platform::MinMaxFloat(0.3f);
  ps->startSize = platform::MinMaxFloat::between(0.1f, 0.25f);
  ps->startSpeed = platform::MinMaxFloat::between(3.0f, 7.0f);
  ps->startColor = platform::MinMaxColor(colour);
  ps->sortingOrder = 20;
  // The blast is a child with its own collider, so the root's particles and the push switch on and
  // off together.
  platform::SceneObject* blast = root.world().createObject("Blast", &root);
  blast->setLayer(core::layers::kWeapon[0]);
  auto* trigger = blast->addComponent<platform::CircleCollider>();
  trigger->setRadius(radius);
  // As a trigger the circle only marks the area; bodies can overlap it, and the push comes from
  // the effector alone.
  trigger->setTrigger(true);
  auto* effector = blast->addComponent<platform::PointEffector>();
  effector->setForceMagnitude(push);
  // The mask starts as team 0 sees it, with the bodies of teams 1 to 3, to match the layer set
  // above.
  effector->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                            core::layers::bit(core::layers::kBody[3]));
}

core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, float push) {
  return addHit(o, damage, HitPush{push, push, push, push});
}

const core::ColorSheme& teamColours() {
  // Built on the first call and shared from then on; callers get a reference to the one object.
  static const core::ColorSheme colours{{platform::Color{0.3f, 0.75f, 1.0f, 1.0f}, platform::Color{1.0f, 0.35f, 0.25f, 1.0f},
                                         platform::Color{0.4f, 1.0f, 0.45f, 1.0f}, platform::Color{0.85f, 0.45f, 1.0f, 1.0f}}};
  return colours;
}

}  // namespace weapons::kit
