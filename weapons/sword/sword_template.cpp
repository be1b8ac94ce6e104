// The sword's build. Design notes on the tuning:
// - The fighter is about 4.5 m tall and its hand is moved along the stick at 12 m/s; a 2.5 m blade
//   reaches an enemy at arm's length plus a step. The grip is at the object's origin, which the
//   weapon's set-up places on the hand, and the hinge holds it there.
// - The hinge is free: the blade trails the hand and whips through when the hand turns, so the
//   damage comes from swings. Weapons pass through ground, so a hanging blade never snags.
// - The blade weighs a little more than a forearm: light enough that the hand still leads, heavy
//   enough that the dash pulls the arm after it. The angular drag keeps a spinning blade from
//   spinning for ever.
// - The dash moves the blade at speedDash for its duration (7 m unhindered); the hand holds it
//   back, so the arm thrusts 2 to 3 m along the aim. Its cooldown of 2 s keeps it a punctuation,
//   not a way of moving.
#include "weapons/sword/sword_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/particle_col_team.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"
#include "weapons/sword/sword_cont.hpp"
#include "weapons/sword/sword_dash.hpp"
#include "weapons/sword/sword_settings.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 60;            // WeaponData.Cooldown[0]: 1.2 s
constexpr int kDashDuration = 10;        // WeaponData.ActiveDuration[0]
constexpr float kSpeedDash = 35.0f;      // SwordDash.speedDash, m/s
constexpr float kDamage = 0.12f;         // CollisionWeapon.DAMAGE, of full health
constexpr float kChocWeapon = 2.0f;      // knock-back gains of the hit component
constexpr float kChocHead = 3.0f;
constexpr float kChocMember = 2.5f;
constexpr float kChocSmallMember = 2.0f;
constexpr float kMass = 0.8f;
constexpr float kAngularDrag = 0.8f;

// ---- Shape, in the sword's own frame: the grip's centre at the origin, the blade along +y.
constexpr float kGripLength = 0.55f, kGripWidth = 0.13f;
constexpr float kPommelSize = 0.17f;
constexpr float kGuardY = 0.3f, kGuardWidth = 0.7f, kGuardHeight = 0.12f;
constexpr float kBladeStart = 0.35f, kBladeLength = 2.5f, kBladeWidth = 0.2f, kTipLength = 0.25f;
constexpr float kBarWidth = 0.07f;
// The bar frame turns the bar's own geometry (it grows from 0.5378 down by 2.2534 at full) into
// the blade's: from 0.55 up to 2.65, mirrored so that it fills from the guard towards the tip.
constexpr float kBarFrameY = 1.05119f, kBarFrameScaleY = -0.93192f;
constexpr float kBarSpriteHeight = 1.78938f;

const Color kSteel{0.84f, 0.87f, 0.92f, 1.0f};
const Color kGold{0.86f, 0.66f, 0.2f, 1.0f};
const Color kLeather{0.36f, 0.21f, 0.1f, 1.0f};
const Color kReady{1.0f, 0.84f, 0.25f, 1.0f};

// Object names inside the template.
constexpr std::string_view kGuardObject = "Guard";
constexpr std::string_view kGripObject = "Grip";
constexpr std::string_view kBarFrameObject = "BarFrame";
constexpr std::string_view kBarObject = "Bar";

// Drawn in front of the fighter's front arm.
constexpr int kOrderBlade = 6, kOrderHilt = 7, kOrderBar = 8, kOrderFlow = 9;

const core::WeaponData& swordData() {
  static const core::WeaponData data{{kDashDuration}, {kCooldown}, {kReady}};
  return data;
}

const core::ColorSheme& teamColours() {
  static const core::ColorSheme colours{{Color{0.25f, 0.65f, 1.0f, 1.0f}, Color{1.0f, 0.32f, 0.25f, 1.0f},
                                         Color{0.35f, 1.0f, 0.4f, 1.0f}, Color{0.82f, 0.4f, 1.0f, 1.0f}}};
  return colours;
}

const core::ParticleConteneur& dashEffects() {
  static const core::ParticleConteneur effects{{&swordDashFlowTemplate()}};
  return effects;
}

void buildSword(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kBladeWidth, kBladeLength});
  collider->setOffset({0.0f, kBladeStart + kBladeLength * 0.5f});

  // The blade with its point.
  auto* blade = addSprite(root, platform::SpriteShape::Polygon, {}, kSteel, kOrderBlade);
  const float half = kBladeWidth * 0.5f, shoulder = kBladeStart + kBladeLength - kTipLength;
  blade->points = {{-half, kBladeStart}, {half, kBladeStart}, {half, shoulder},
                   {0.0f, kBladeStart + kBladeLength}, {-half, shoulder}};

  platform::SceneObject* guard = world.createObject(std::string(kGuardObject), &root);
  guard->transform().setLocalPosition({0.0f, kGuardY, 0.0f});
  auto* guardSprite = addSprite(*guard, platform::SpriteShape::RoundedRectangle, {kGuardWidth, kGuardHeight}, kGold,
                                kOrderHilt);
  guardSprite->cornerRadius = kGuardHeight * 0.5f;

  platform::SceneObject* grip = world.createObject(std::string(kGripObject), &root);
  addSprite(*grip, platform::SpriteShape::RoundedRectangle, {kGripWidth, kGripLength}, kLeather, kOrderHilt)
      ->cornerRadius = kGripWidth * 0.4f;
  addSprite(*grip, platform::SpriteShape::Circle, {kPommelSize, kPommelSize}, kGold, kOrderHilt,
            {0.0f, -kGripLength * 0.5f});

  // The cooldown bar, full and in the ready colour until the first dash.
  platform::SceneObject* barFrame = world.createObject(std::string(kBarFrameObject), &root);
  barFrame->transform().setLocalPosition({0.0f, kBarFrameY, 0.0f});
  barFrame->transform().setLocalScale({1.0f, kBarFrameScaleY, 1.0f});
  platform::SceneObject* bar = world.createObject(std::string(kBarObject), barFrame);
  auto* barSprite = addSprite(*bar, platform::SpriteShape::Rectangle, {kBarWidth, kBarSpriteHeight}, kReady, kOrderBar);
  SwordCont::setBarFill(*barSprite, 1.0f);

  // The hinge to the hand: InitWeapon connects it; the grip is the pivot.
  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* dash = root.addComponent<SwordDash>();
  dash->rbSword = body;
  dash->sp = barSprite;
  dash->dashSound = dashWhoosh();
  dash->ListPrefabEffect = &dashEffects();
  dash->speedDash = kSpeedDash;
  dash->setEnabled(false);

  auto* controller = root.addComponent<SwordCont>();
  controller->hj = hinge;
  controller->weapData = &swordData();
  controller->DashAttack = dash;
  controller->dash = dash;
  controller->sp = barSprite;
  controller->colWeap = hit;

  root.setActive(false);
}

void buildDashFlow(platform::SceneObject& root) {
  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 90.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.18f, 0.3f);
  ps->startSize = platform::MinMaxFloat::between(0.12f, 0.28f);
  ps->startSpeed = platform::MinMaxFloat::between(0.3f, 1.2f);
  ps->startColor = platform::MinMaxColor(teamColours().Colors[0]);
  ps->emitRadius = 0.35f;
  ps->worldSpace = true;  // the particles stay behind: a trail
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 1.0f, 0.9f}, Color{1.0f, 1.0f, 1.0f, 0.0f});
  ps->sortingOrder = kOrderFlow;

  auto* colour = root.addComponent<core::ParticleColTeam>();
  colour->colTeam = &teamColours();
  colour->ps = ps->ref<platform::ParticleSystem>();

  auto* link = root.addComponent<core::Effect>();
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
}

}  // namespace

const platform::Template& swordTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(sword_settings::kSwordTemplate), buildSword);
  return *t;
}

const platform::Template& swordDashFlowTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(sword_settings::kSwordDashFlowTemplate), buildDashFlow);
  return *t;
}

}  // namespace weapons
