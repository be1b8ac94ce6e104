// The flail's build. Design notes on the tuning:
// - The rope is a 5 m rod from the hand: the ball keeps enemies at the distance of a long step
//   and a half, and only when arm and rope stretch out in one line (beyond 7.75 m of the owner's
//   pelvis) does the leash pull the owner after it.
// - A 1.2 kg ball swung by 40 N of handling force along the stick; a little linear drag keeps the
//   swing from winding up for ever.
// - The power hurls the ball with 250 N for 5 steps (about 20 m/s, held on its circle by the
//   rope), then it explodes where it is: a 1.6 m blast that hurts (growing a little) and a 2.6 m
//   shock that throws enemies off; the ball hangs frozen in the air until step 50, a mine that
//   guards that spot. Every 2.8 s.
#include "weapons/flail/flail_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/flail/flail_cont.hpp"
#include "weapons/flail/flail_explosion.hpp"
#include "weapons/flail/flail_settings.hpp"
#include "weapons/shared/explosion_hit_box.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 140;              // WeaponData.Cooldown[0]: 2.8 s
constexpr int kExplosionDuration = 60;      // WeaponData.ActiveDuration[0]: let go at step 50
constexpr float kManiement = 2000.0f;       // FlailCont.maniement: 40 N per unit of stick
constexpr float kSpeedBeforeExplose = 250.0f;  // FlailExplosion.SpeedBeforeExplose, N
constexpr float kRope = 5.0f;               // the rope's length, m
constexpr float kBallMass = 1.2f;
constexpr float kBallDrag = 0.3f;
constexpr float kBallGravity = 0.35f;       // the swing holds it up; at rest it sinks slowly
constexpr float kDamage = 0.1f;             // the ball's own hit
constexpr float kChoc = 3.0f;
constexpr float kBlastDamage = 0.22f;       // the blast's area
constexpr float kBlastRadius = 1.6f;
constexpr float kBlastGrowth = 0.02f;       // scale per step
constexpr int kBlastLife = 14;              // steps
constexpr float kShockRadius = 2.6f;
constexpr float kShockForce = 900.0f;       // N, on each enemy part in the field
constexpr int kShockLife = 8;

// ---- Shape: the ball's centre at the origin.
constexpr float kBallRadius = 0.42f;
constexpr float kSpikeLength = 1.15f, kSpikeWidth = 0.16f;
constexpr float kCoreRadius = 0.17f;
constexpr float kRopeWidth = 0.06f;

const Color kIron{0.3f, 0.31f, 0.35f, 1.0f};
const Color kSpike{0.7f, 0.72f, 0.78f, 1.0f};
const Color kRopeColour{0.55f, 0.42f, 0.26f, 1.0f};
const Color kReady{1.0f, 0.45f, 0.1f, 1.0f};
const Color kFire{1.0f, 0.55f, 0.15f, 0.75f};

constexpr std::string_view kSpikeObject = "Spike";
constexpr std::string_view kRopeObject = "Rope";
constexpr std::string_view kCoreObject = "Core";
constexpr std::string_view kClipBoom = "flailBoom";

constexpr int kOrderRope = 5, kOrderBall = 6, kOrderSpike = 5, kOrderCore = 7, kOrderBlast = 9;

const core::WeaponData& flailData() {
  static const core::WeaponData data{{kExplosionDuration}, {kCooldown}, {kReady}};
  return data;
}

const core::ColorSheme& teamColours() {
  static const core::ColorSheme colours{{Color{0.3f, 0.7f, 1.0f, 0.6f}, Color{1.0f, 0.35f, 0.25f, 0.6f},
                                         Color{0.4f, 1.0f, 0.45f, 0.6f}, Color{0.85f, 0.45f, 1.0f, 0.6f}}};
  return colours;
}

const core::ParticleConteneur& explosions() {
  static const core::ParticleConteneur list{{&flailBlastTemplate(), &flailShockTemplate()}};
  return list;
}

const platform::AudioClipRef& boom() {
  static const platform::AudioClipRef c =
      kit::sweepClip(kClipBoom, 0.35f, 0.7f, 1.0f / 140.0f, 1.0f / 45.0f);
  return c;
}

void buildFlail(platform::SceneObject& root) {
  platform::World& world = root.world();
  const std::string tag(core::settings::kTagWeaponPart);
  root.tag = tag;
  root.setLayer(core::layers::kWeapon[0]);

  auto* ball = root.addComponent<platform::RigidBody>();
  ball->setMass(kBallMass);
  ball->setLinearDrag(kBallDrag);
  ball->setGravityScale(kBallGravity);
  root.addComponent<platform::CircleCollider>()->setRadius(kBallRadius);
  addSprite(root, platform::SpriteShape::Circle, {kBallRadius * 2.0f, kBallRadius * 2.0f}, kIron, kOrderBall);

  auto* controller = root.addComponent<FlailCont>();
  for (int i = 0; i < 2; ++i) {
    platform::SceneObject* spike = world.createObject(std::string(kSpikeObject), &root);
    spike->tag = tag;
    spike->setLayer(core::layers::kWeapon[0]);
    spike->transform().setLocalRotation(45.0f + 90.0f * static_cast<float>(i));
    auto* box = spike->addComponent<platform::BoxCollider>();
    box->setSize({kSpikeLength, kSpikeWidth});
    addSprite(*spike, platform::SpriteShape::Polygon, {}, kSpike, kOrderSpike)->points = {
        {-kSpikeLength * 0.5f, 0.0f}, {0.0f, kSpikeWidth}, {kSpikeLength * 0.5f, 0.0f}, {0.0f, -kSpikeWidth}};
    controller->Pic[static_cast<size_t>(i)] = box;
  }

  platform::SceneObject* core = world.createObject(std::string(kCoreObject), &root);
  auto* coreSprite = addSprite(*core, platform::SpriteShape::Circle, {kCoreRadius * 2.0f, kCoreRadius * 2.0f}, kReady,
                               kOrderCore);

  platform::SceneObject* rope = world.createObject(std::string(kRopeObject), &root);
  auto* line = rope->addComponent<platform::LineRenderer>();
  line->setPositionCount(2);
  line->setWidth(kRopeWidth);
  line->setColors(kRopeColour, kRopeColour);
  line->sortingOrder = kOrderRope;

  auto* joint = root.addComponent<platform::DistanceJoint>();
  joint->setAnchor({0.0f, 0.0f});
  joint->setAutoConnectedAnchor(false);
  joint->setConnectedAnchor({0.0f, 0.0f});
  joint->setDistance(kRope);

  auto* hit = kit::addHit(root, kDamage, kChoc);

  auto* power = root.addComponent<FlailExplosion>();
  power->flail = controller;
  power->rb = ball;
  power->explose = boom();
  power->ListPrefabEffect = &explosions();
  power->SpeedBeforeExplose = kSpeedBeforeExplose;
  power->setEnabled(false);

  controller->filDuYoyo = line;
  controller->dj = joint;
  controller->weapData = &flailData();
  controller->exploseFlail = power;
  controller->sp = coreSprite;
  controller->colWeap = hit;
  controller->Rb = ball;
  controller->maniement = kManiement;

  root.setActive(false);
}

void buildBlast(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* trigger = root.addComponent<platform::CircleCollider>();
  trigger->setRadius(kBlastRadius);
  trigger->setTrigger(true);
  auto* flash = addSprite(root, platform::SpriteShape::Circle, {kBlastRadius * 2.0f, kBlastRadius * 2.0f}, kFire,
                          kOrderBlast);
  auto* area = root.addComponent<core::ColisionAera>();
  area->DAMAGE = kBlastDamage;
  area->ContactRed = true;  // authored as team 0's enemies; the link turns it
  auto* grow = root.addComponent<explosionHitBox>();
  grow->Inc = kBlastGrowth;
  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = flash->ref<platform::Sprite>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colAera.push_back(area->ref<core::ColisionAera>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kBlastLife;
}

void buildShock(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* trigger = root.addComponent<platform::CircleCollider>();
  trigger->setRadius(kShockRadius);
  trigger->setTrigger(true);
  auto* push = root.addComponent<platform::PointEffector>();
  push->setForceMagnitude(kShockForce);
  push->setColliderMask(1u << static_cast<unsigned>(core::layers::kBody[1]));  // team 0's enemies
  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->looping = false;
  ps->duration = 0.1f;
  ps->rateOverTime = 0.0f;
  ps->bursts = {platform::ParticleBurst{0.0f, 40}};
  ps->startLifetime = platform::MinMaxFloat::between(0.15f, 0.35f);
  ps->startSize = platform::MinMaxFloat::between(0.15f, 0.4f);
  ps->startSpeed = platform::MinMaxFloat::between(4.0f, 9.0f);
  ps->startColor = platform::MinMaxColor(kFire);
  ps->sortingOrder = kOrderBlast;
  auto* link = root.addComponent<core::Effect>();
  link->PointEff.push_back(push->ref<platform::PointEffector>());
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kShockLife;
}

}  // namespace

const platform::Template& flailTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(flail_settings::kFlailTemplate), buildFlail);
  return *t;
}

const platform::Template& flailBlastTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(flail_settings::kFlailBlastTemplate), buildBlast);
  return *t;
}

const platform::Template& flailShockTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(flail_settings::kFlailShockTemplate), buildShock);
  return *t;
}

}  // namespace weapons
