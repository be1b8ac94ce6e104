// The lollipop's build. Design notes on the tuning:
// - A 1.4 m stick with a 0.5 m candy on a free hinge at the hand, pushed along the stick by its
//   handling force (40 N per unit). The candy is the ready sign: pink when the dash is ready, grey
//   while it cools, with the stick white or dark.
// - The dash throws the fighter 2 m/s along the aim and drives the lollipop at 500 N for 0.1 s; a
//   body met in the dash is grabbed for a 1.8 s spin that carries the enemy for 1.2 s while the
//   candy hurts little and often (0.022 a hit) and the owner takes 85 % of his damage. A weapon
//   met in the dash is a parry: the fighter recoils for 0.8 s and answers with a 10 kg candy ball
//   at 25 m/s along his aim. Duration 130 steps: a grab as late as step 40 runs its full spin.
// - Cooldown 3 s. The punch swirl's hit piece knocks enemy weapons aside with the candy's speed.
#include "weapons/lollipop/lollipop_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/particle_col_team.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/lollipop/lollipop_cont.hpp"
#include "weapons/lollipop/lollipop_grab.hpp"
#include "weapons/lollipop/lollipop_hit.hpp"
#include "weapons/lollipop/lollipop_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 150;          // WeaponData.Cooldown[0]: 3 s
constexpr int kDuration = 130;          // WeaponData.ActiveDuration[0]: covers a spin from step 40
constexpr float kManiement = 2000.0f;   // LollipopCont.maniment: 40 N per unit of stick
constexpr float kMass = 0.7f;
constexpr float kAngularDrag = 1.0f;
constexpr float kDamage = 0.09f;
constexpr float kChocWeapon = 2.0f, kChocHead = 3.0f, kChocMember = 2.5f, kChocSmallMember = 2.0f;
constexpr float kPowerArme = 0.6f;      // LollipopHit.powerArme: a knocked weapon leaves near the candy's speed
constexpr float kBlastMass = 10.0f;     // 250 N s at full aim: 25 m/s
constexpr float kBlastGravity = 0.3f;
constexpr float kBlastDamage = 0.12f, kBlastChoc = 4.0f;
constexpr int kBlastLife = 60;
constexpr float kBlastAfterHit = 0.1f;

// ---- Shape, in the lollipop's own frame: the grip at the origin, the stick along +y.
constexpr float kStickLength = 1.4f, kStickWidth = 0.1f;
constexpr float kCandyRadius = 0.5f;
constexpr Vec2 kCandyAt{0.0f, kStickLength + kCandyRadius * 0.7f};
constexpr float kBlastRadius = 0.45f;
constexpr float kPunchRadius = 0.75f;

const Color kCandy{1.0f, 0.4f, 0.7f, 1.0f};
const Color kSwirl{1.0f, 1.0f, 1.0f, 0.85f};
const Color kStick{0.95f, 0.92f, 0.85f, 1.0f};
const Color kGlow{1.0f, 0.85f, 0.3f, 0.5f};

constexpr std::string_view kCandyObject = "Candy";
constexpr std::string_view kStickObject = "Stick";
constexpr std::string_view kClipPrep = "lollipopPrep";
constexpr std::string_view kClipShot = "lollipopShot";

constexpr int kOrderStick = 6, kOrderCandy = 7, kOrderSwirl = 8, kOrderEffect = 9;

const core::WeaponData& lollipopData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kCandy}};
  return data;
}

using kit::teamColours;

const core::ParticleConteneur& effects() {
  static const core::ParticleConteneur list{
      {&lollipopPunchTemplate(), &lollipopAimTemplate(), &lollipopBlastTemplate()}};
  return list;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

void buildLollipop(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* stickCollider = root.addComponent<platform::CapsuleCollider>();
  stickCollider->setSize({kStickWidth * 1.5f, kStickLength});
  stickCollider->setOffset({0.0f, kStickLength * 0.5f});
  auto* candyCollider = root.addComponent<platform::CircleCollider>();
  candyCollider->setRadius(kCandyRadius);
  candyCollider->setOffset(kCandyAt);

  platform::SceneObject* stick = world.createObject(std::string(kStickObject), &root);
  auto* stickSprite = addSprite(*stick, platform::SpriteShape::Capsule, {kStickWidth, kStickLength}, kStick, kOrderStick,
                                {0.0f, kStickLength * 0.5f});
  platform::SceneObject* candy = world.createObject(std::string(kCandyObject), &root);
  auto* candySprite = addSprite(*candy, platform::SpriteShape::Circle, {kCandyRadius * 2.0f, kCandyRadius * 2.0f}, kCandy,
                                kOrderCandy, kCandyAt);
  for (float r : {0.7f, 0.42f, 0.16f}) {
    addSprite(*candy, platform::SpriteShape::Circle, {r, r}, kSwirl, kOrderSwirl, kCandyAt);
    addSprite(*candy, platform::SpriteShape::Circle, {r * 0.7f, r * 0.7f}, kCandy, kOrderSwirl, kCandyAt);
  }

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* controller = root.addComponent<LollipopCont>();
  auto* dash = root.addComponent<LollipopGrab>();
  dash->Lollip = controller;
  dash->rbLollip = body;
  dash->ListPrefabEffect = &effects();
  dash->dashAbility = dashWhoosh();
  dash->prepShot = clip(kClipPrep, 0.4f, 0.35f, 1.0f / 300.0f, 1.0f / 900.0f);
  dash->Shot = clip(kClipShot, 0.3f, 0.6f, 1.0f / 120.0f, 1.0f / 50.0f);
  dash->weapData = hit;
  dash->setEnabled(false);

  controller->hj = hinge;
  controller->weapData = &lollipopData();
  controller->DashAttack = dash;
  controller->sp = candySprite;
  controller->sp2 = stickSprite;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

// The effect is placed at the lollipop's origin (the grip) each dash; its pieces sit on the candy.
void buildPunch(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  platform::SceneObject* swirl = root.world().createObject(std::string(kCandyObject), &root);
  swirl->transform().setLocalPosition({kCandyAt.x, kCandyAt.y, 0.0f});
  auto* ps = swirl->addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 80.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.15f, 0.3f);
  ps->startSize = platform::MinMaxFloat::between(0.15f, 0.35f);
  ps->startSpeed = platform::MinMaxFloat::between(0.3f, 1.0f);
  ps->startColor = platform::MinMaxColor(teamColours().Colors[0]);
  ps->emitRadius = kCandyRadius;
  ps->worldSpace = true;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 1.0f, 0.9f}, Color{1.0f, 1.0f, 1.0f, 0.0f});
  ps->sortingOrder = kOrderEffect;
  auto* area = root.addComponent<platform::CircleCollider>();
  area->setRadius(kPunchRadius);
  area->setOffset(kCandyAt);
  area->setTrigger(true);
  root.addComponent<LollipopHit>()->powerArme = kPowerArme;

  auto* colour = swirl->addComponent<core::ParticleColTeam>();
  colour->colTeam = &teamColours();
  colour->ps = ps->ref<platform::ParticleSystem>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
}

void buildAim(platform::SceneObject& root) {
  addSprite(root, platform::SpriteShape::Circle, {kCandyRadius * 3.0f, kCandyRadius * 3.0f}, kGlow, kOrderCandy - 1,
            kCandyAt);
  root.addComponent<core::Effect>();
}

void buildBlast(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kBlastMass);
  body->setGravityScale(kBlastGravity);
  root.addComponent<platform::CircleCollider>()->setRadius(kBlastRadius);
  auto* glow = addSprite(root, platform::SpriteShape::Circle, {kBlastRadius * 2.4f, kBlastRadius * 2.4f},
                         teamColours().Colors[0], kOrderEffect);
  addSprite(root, platform::SpriteShape::Circle, {kBlastRadius * 2.0f, kBlastRadius * 2.0f}, kCandy, kOrderEffect + 1);
  addSprite(root, platform::SpriteShape::Circle, {kBlastRadius, kBlastRadius}, kSwirl, kOrderEffect + 2);

  auto* hit = kit::addHit(root, kBlastDamage, kBlastChoc);

  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = glow->ref<platform::Sprite>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
  root.addComponent<core::AdaptCollision>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kBlastLife;
  root.addComponent<DestroyOnHit>()->TimeDestroy = kBlastAfterHit;
}

}  // namespace

const platform::Template& lollipopTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lollipop_settings::kLollipopTemplate), buildLollipop);
  return *t;
}

const platform::Template& lollipopPunchTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lollipop_settings::kPunchTemplate), buildPunch);
  return *t;
}

const platform::Template& lollipopAimTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lollipop_settings::kAimTemplate), buildAim);
  return *t;
}

const platform::Template& lollipopBlastTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lollipop_settings::kBlastTemplate), buildBlast);
  return *t;
}

}  // namespace weapons
