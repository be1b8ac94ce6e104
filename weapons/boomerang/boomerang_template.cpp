// The boomerang's build. Design notes on the tuning:
// - A 1.7 m boomerang of 0.4 kg, held at the end of one arm on a hinge whose angle is locked by
//   the stick's side. It leaves along the aim at 26 m/s (LaunchSpeed 8 x 1.3 on 0.4 kg) spinning;
//   the return pull (gain 1) grows with the squared distance, so it turns back at 8 to 10 m, and
//   after 0.8 s the homing pull and the growing factor bring it home within 2 s.
// - Thrown it hits hard (0.13, clash 13); held it is a light club (0.07).
#include "weapons/boomerang/boomerang_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/boomerang/boomerang_cont.hpp"
#include "weapons/boomerang/boomerang_launch.hpp"
#include "weapons/boomerang/boomerang_settings.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 120;          // WeaponData.Cooldown[0]; a catch clears it
constexpr int kDuration = 200;          // WeaponData.ActiveDuration[0]; only a catch ends the throw
constexpr float kReturnSpeed = 1.0f;    // BoomerangCont.retrunspeed
constexpr float kLaunchSpeed = 8.0f;    // BoomerangLaunch.LaunchSpeed
constexpr float kMass = 0.4f, kAngularDrag = 0.3f;
constexpr float kHeldDamage = 0.07f;
constexpr int kFlashLife = 10;

const Color kWood{0.78f, 0.55f, 0.3f, 1.0f};
const Color kStripe{0.85f, 0.2f, 0.15f, 1.0f};
const Color kFlash{1.0f, 0.9f, 0.5f, 1.0f};

constexpr int kOrderBoomerang = 6, kOrderFlash = 9;

const core::WeaponData& boomerangData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kWood}};
  return data;
}
const core::ParticleConteneur& flashes() {
  static const core::ParticleConteneur e{{&boomerangHitFlashTemplate()}};
  return e;
}
const platform::AudioClipRef& launchClip() {
  static const platform::AudioClipRef c = kit::sweepClip("boomerangLaunch", 0.35f, 0.4f, 1.0f / 350.0f, 1.0f / 250.0f, {0.04f, 0.8f, 0.0f});
  return c;
}

void buildBoomerang(platform::SceneObject& root) {
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({1.75f, 0.45f});
  collider->setOffset({0.0f, -0.1f});
  collider->setDirection(platform::CapsuleDirection::Horizontal);

  // The V: two arms from the apex down to the tips; the hand holds one tip.
  auto* wood = root.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kWood);
  wood->points = {{0.0f, 0.3f}, {0.9f, -0.25f}, {0.8f, -0.42f}, {0.0f, 0.05f}, {-0.8f, -0.42f}, {-0.9f, -0.25f}};
  wood->sortingOrder = kOrderBoomerang;
  auto* stripe = root.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kStripe);
  stripe->points = {{0.0f, 0.22f}, {0.45f, -0.04f}, {0.42f, -0.1f}, {0.0f, 0.12f}, {-0.42f, -0.1f}, {-0.45f, -0.04f}};
  stripe->sortingOrder = kOrderBoomerang + 1;

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor(BoomerangCont::kHoldRight);
  hinge->setAutoConnectedAnchor(false);
  hinge->setConnectedAnchor({});
  hinge->setLimits(BoomerangCont::kLimitRight, BoomerangCont::kLimitRight);
  hinge->setUseLimits(true);

  auto* hit = kit::addHit(root, kHeldDamage, {BoomerangLaunch::kCaughtClash, 2.0f, 1.6f, 1.3f});
  auto* marker = root.addComponent<core::teleportable>();
  marker->setEnabled(false);

  auto* controller = root.addComponent<BoomerangCont>();
  auto* launch = root.addComponent<BoomerangLaunch>();
  launch->boomerang = controller;
  launch->rbBoomer = body;
  launch->telep = marker;
  launch->launchBoomerang = launchClip();
  launch->ListPrefabEffect = &flashes();
  launch->LaunchSpeed = kLaunchSpeed;
  launch->setEnabled(false);

  controller->hj = hinge;
  controller->weapData = &boomerangData();
  controller->LaunchGrappin = launch;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->retrunspeed = kReturnSpeed;

  root.setActive(false);
}

void buildFlash(platform::SceneObject& root) {
  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->looping = false;
  ps->duration = 0.2f;
  ps->rateOverTime = 0.0f;
  ps->bursts = {platform::ParticleBurst{0.0f, 16}};
  ps->startLifetime = platform::MinMaxFloat::between(0.1f, 0.25f);
  ps->startSpeed = platform::MinMaxFloat::between(3.0f, 7.0f);
  ps->startSize = platform::MinMaxFloat::between(0.1f, 0.22f);
  ps->startColor = platform::MinMaxColor(kFlash);
  ps->sortingOrder = kOrderFlash;
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kFlashLife;
  root.addComponent<core::Effect>();
}

}  // namespace

const platform::Template& boomerangTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(boomerang_settings::kBoomerangTemplate), buildBoomerang);
  return *t;
}

const platform::Template& boomerangHitFlashTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(boomerang_settings::kHitFlashTemplate), buildFlash);
  return *t;
}

}  // namespace weapons
