// The laser sword's build. Design notes on the tuning:
// - A hilt in the hand and a 2.6 m blade on a free hinge, pushed along the stick by a handling
//   force while a power is ready; during the cooldown the stick leaves it hanging, which is the
//   player's sign that nothing is ready.
// - Three powers, drawn at random: a shove wave (slow, wide, pushes hard), an electric bolt (fast,
//   small, hurts more) and the throw. The shots leave the blade's tip along the stick, where the
//   blade points. The lights on the hilt tell them apart: orange wave, yellow bolt, white throw.
// - The throw flies at 26 m/s along the aim, spinning at 3 turns a second while far; the pull back
//   grows by 0.01 N/m a step, so a throw that misses comes back within 2 s; a throw into a body
//   sticks there until the pull tears it out. Thrown, it keeps its edge: the hit component still
//   hurts on the way out and back.
#include "weapons/laser_sword/laser_sword_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/laser_sword/laser_sword_settings.hpp"
#include "weapons/laser_sword/lasersword_abilities.hpp"
#include "weapons/laser_sword/lasersword_cont.hpp"
#include "weapons/laser_sword/lasersword_launch.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kWaveCooldown = 80, kBoltCooldown = 100, kThrowCooldown = 140;  // WeaponData.Cooldown
constexpr int kShotDuration = 10, kThrowDuration = 100;                        // WeaponData.ActiveDuration
constexpr float kManiement = 1500.0f;   // LaserswordCont.maniement: 30 N per unit of stick
constexpr float kMass = 0.6f;
constexpr float kGravity = 1.5f;        // as the catch leaves it
constexpr float kAngularDrag = 1.0f;
constexpr float kDamage = 0.11f;
constexpr float kChocWeapon = 2.0f, kChocHead = 3.0f, kChocMember = 2.5f, kChocSmallMember = 2.0f;
constexpr float kLaunchSpeed = 12.0f;   // LaserswordLaunch.LaunchSpeed: 1.3 x 12 / 0.6 = 26 m/s
constexpr float kRotSpeed = 1080.0f;    // LaserswordLaunch.RotSpeed, degrees per second
// The shots.
constexpr float kWaveMass = 0.2f, kWaveImpulse = 3.2f;    // 16 m/s at full stick
constexpr float kWaveDamage = 0.07f, kWaveChoc = 9.0f;
constexpr int kWaveLife = 50;
constexpr float kBoltMass = 0.05f, kBoltImpulse = 1.2f;   // 24 m/s
constexpr float kBoltDamage = 0.1f, kBoltChoc = 3.0f;
constexpr int kBoltLife = 40;
constexpr float kShotAfterHit = 0.05f;

// ---- Shape, in the sword's own frame: the hilt's centre at the origin, the blade along +y.
constexpr float kHiltLength = 0.55f, kHiltWidth = 0.16f;
constexpr float kBladeStart = 0.3f, kBladeLength = 2.6f, kBladeWidth = 0.16f;
constexpr Vec2 kTip{0.0f, kBladeStart + kBladeLength};
constexpr float kLightSize = 0.1f, kLightStep = 0.14f;
constexpr Vec2 kWaveSize{0.45f, 1.5f}, kBoltSize{0.5f, 0.14f};

const Color kHilt{0.55f, 0.57f, 0.62f, 1.0f};
const Color kBladeGlow{0.3f, 1.0f, 0.55f, 0.55f};
const Color kBladeCore{0.9f, 1.0f, 0.92f, 1.0f};
const Color kWaveLight{1.0f, 0.55f, 0.1f, 1.0f};
const Color kBoltLight{1.0f, 0.95f, 0.2f, 1.0f};
const Color kThrowLight{1.0f, 1.0f, 1.0f, 1.0f};
const Color kReady{0.3f, 1.0f, 0.55f, 1.0f};

constexpr std::string_view kBladeObject = "Blade";
constexpr std::string_view kLightObject = "PowerLight";
constexpr std::string_view kTipObject = "Tip";
constexpr std::string_view kClipForce = "laserSwordForce";
constexpr std::string_view kClipElectric = "laserSwordElectric";
constexpr std::string_view kClipLaunch = "laserSwordLaunch";

constexpr int kOrderBlade = 6, kOrderHilt = 7, kOrderLight = 8, kOrderShot = 9;

const core::WeaponData& laserSwordData() {
  static const core::WeaponData data{{kShotDuration, kShotDuration, kThrowDuration},
                                     {kWaveCooldown, kBoltCooldown, kThrowCooldown},
                                     {kReady, kReady, kReady}};
  return data;
}

using kit::teamColours;

const core::ParticleConteneur& shots() {
  static const core::ParticleConteneur list{{&laserSwordForceWaveTemplate(), &laserSwordBoltTemplate()}};
  return list;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

struct ShotTuning {
  Vec2 size;
  float mass, damage, choc;
  int life;
  Color core;
};

void buildShot(platform::SceneObject& root, const ShotTuning& t) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(t.mass);
  body->setGravityScale(0.0f);
  body->setConstraints(platform::Constraints::FreezeRotation);
  auto* capsule = root.addComponent<platform::CapsuleCollider>();
  capsule->setDirection(t.size.x > t.size.y ? platform::CapsuleDirection::Horizontal
                                            : platform::CapsuleDirection::Vertical);
  capsule->setSize(t.size);
  auto* glow = addSprite(root, platform::SpriteShape::Capsule, t.size * 1.3f, teamColours().Colors[0], kOrderShot);
  addSprite(root, platform::SpriteShape::Capsule, t.size * 0.6f, t.core, kOrderShot + 1);

  auto* hit = kit::addHit(root, t.damage, {t.choc * 0.5f, t.choc, t.choc, t.choc});

  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = glow->ref<platform::Sprite>();

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());

  root.addComponent<core::AdaptCollision>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = t.life;
  root.addComponent<DestroyOnHit>()->TimeDestroy = kShotAfterHit;
}

void buildLaserSword(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setGravityScale(kGravity);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kBladeWidth, kBladeLength});
  collider->setOffset({0.0f, kBladeStart + kBladeLength * 0.5f});

  platform::SceneObject* blade = world.createObject(std::string(kBladeObject), &root);
  const Vec2 bladeCentre{0.0f, kBladeStart + kBladeLength * 0.5f};
  addSprite(*blade, platform::SpriteShape::Capsule, {kBladeWidth * 2.2f, kBladeLength + 0.1f}, kBladeGlow, kOrderBlade,
            bladeCentre);
  addSprite(*blade, platform::SpriteShape::Capsule, {kBladeWidth * 0.8f, kBladeLength}, kBladeCore, kOrderBlade + 1,
            bladeCentre);
  auto* hilt = addSprite(root, platform::SpriteShape::RoundedRectangle, {kHiltWidth, kHiltLength}, kHilt, kOrderHilt);
  hilt->cornerRadius = 0.04f;

  auto* controller = root.addComponent<LaserswordCont>();
  const Color lights[LaserswordCont::kPowers] = {kWaveLight, kBoltLight, kThrowLight};
  for (int i = 0; i < LaserswordCont::kPowers; ++i) {
    platform::SceneObject* light = world.createObject(std::string(kLightObject), &root);
    light->transform().setLocalPosition({0.0f, kLightStep * static_cast<float>(i - 1), 0.0f});
    addSprite(*light, platform::SpriteShape::Circle, {kLightSize, kLightSize}, lights[i], kOrderLight);
    light->setActive(false);
    controller->Indic[static_cast<size_t>(i)] = light;
  }

  platform::SceneObject* tip = world.createObject(std::string(kTipObject), &root);
  tip->transform().setLocalPosition({kTip.x, kTip.y, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* telep = root.addComponent<core::teleportable>();
  telep->setEnabled(false);

  // Entries 0 and 1: one shot power each (the variant is the power number); entry 2: the throw.
  const platform::AudioClipRef forceSound = clip(kClipForce, 0.3f, 0.5f, 1.0f / 150.0f, 1.0f / 60.0f);
  const platform::AudioClipRef electricSound = clip(kClipElectric, 0.2f, 0.4f, 1.0f / 1800.0f, 1.0f / 700.0f);
  const float impulses[2] = {kWaveImpulse, kBoltImpulse};
  for (int i = 0; i < 2; ++i) {
    auto* shot = root.addComponent<LaserswordAbilities>();
    shot->rb = body;
    shot->SpawnPoint = &tip->transform();
    shot->force = forceSound;
    shot->electric = electricSound;
    shot->ListPrefabEffect = &shots();
    shot->speedLaunch = impulses[i];
    shot->setEnabled(false);
    controller->Abilities[static_cast<size_t>(i)] = shot;
  }
  auto* launch = root.addComponent<LaserswordLaunch>();
  launch->lasersword = controller;
  launch->rbLasersword = body;
  launch->telep = telep;
  launch->launch = clip(kClipLaunch, 0.35f, 0.45f, 1.0f / 400.0f, 1.0f / 900.0f);
  launch->LaunchSpeed = kLaunchSpeed;
  launch->RotSpeed = kRotSpeed;
  launch->setEnabled(false);
  controller->Abilities[2] = launch;

  controller->hj = hinge;
  controller->weapData = &laserSwordData();
  controller->sp = hilt;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

}  // namespace

const platform::Template& laserSwordTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(laser_sword_settings::kLaserSwordTemplate), buildLaserSword);
  return *t;
}

const platform::Template& laserSwordForceWaveTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(laser_sword_settings::kForceWaveTemplate), [](platform::SceneObject& root) {
        buildShot(root, {kWaveSize, kWaveMass, kWaveDamage, kWaveChoc, kWaveLife, kWaveLight});
      });
  return *t;
}

const platform::Template& laserSwordBoltTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(laser_sword_settings::kBoltTemplate), [](platform::SceneObject& root) {
        buildShot(root, {kBoltSize, kBoltMass, kBoltDamage, kBoltChoc, kBoltLife, kBoltLight});
      });
  return *t;
}

}  // namespace weapons
