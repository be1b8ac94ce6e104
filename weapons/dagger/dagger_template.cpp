// The dagger's build. Design notes on the tuning:
// - A short blade (1.1 m) on a free hinge: the reach is the arm's, so the dagger fights up close
//   and gets there by its dashes. The handling force (18 N per unit of stick) swings it along the
//   stick without tearing the arm about.
// - The dash throws the whole fighter along the aim for 10 steps before the first brake: 35 m/s
//   carries it about 5 m, the second of the pair (60 m/s) nearly 9; the pair then rests 4 s.
//   The cooldown between the two dashes is short (1.2 s) so that the pair reads as a pair.
// - The blade's hit is light (the dash brings it often) and its blast is widened by the
//   controller to a 1.2 m push.
#include "weapons/dagger/dagger_template.hpp"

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
#include "weapons/dagger/dagger_cont.hpp"
#include "weapons/dagger/dagger_dash.hpp"
#include "weapons/dagger/dagger_settings.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 60;            // WeaponData.Cooldown[0]: between the dashes of a pair
constexpr int kDashDuration = 25;        // WeaponData.ActiveDuration[0]: the throw 6 steps in
constexpr float kManiment = 18.0f;       // DaggerCont.maniment, N per unit of stick
constexpr float kDashPush = 6.0f;        // DaggerDash.maniment: 30 N on the blade
constexpr float kDamage = 0.09f;
constexpr float kChoc = 2.0f;
constexpr float kMass = 0.35f;
constexpr float kAngularDrag = 2.0f;

// ---- Shape, in the dagger's own frame: the grip's centre at the origin, the blade along +y.
constexpr float kGripLength = 0.38f, kGripWidth = 0.12f;
constexpr float kGuardY = 0.22f, kGuardWidth = 0.42f, kGuardHeight = 0.09f;
constexpr float kBladeStart = 0.25f, kBladeLength = 0.9f, kBladeWidth = 0.2f;
constexpr float kGemSize = 0.13f;

const Color kSteel{0.86f, 0.88f, 0.93f, 1.0f};
const Color kGrip{0.2f, 0.16f, 0.22f, 1.0f};
const Color kFirstReady{0.3f, 1.0f, 0.6f, 1.0f};   // col[0]: the first dash of a pair is next
const Color kSecondReady{1.0f, 0.3f, 0.8f, 1.0f};  // col[1]: the second

constexpr std::string_view kGuardObject = "Guard";
constexpr std::string_view kGemObject = "Gem";

constexpr int kOrderBlade = 6, kOrderHilt = 7, kOrderGem = 8, kOrderTrail = 5;

const core::WeaponData& daggerData() {
  static const core::WeaponData data{{kDashDuration}, {kCooldown}, {kFirstReady, kSecondReady}};
  return data;
}

const core::ColorSheme& teamColours() {
  static const core::ColorSheme colours{{Color{0.3f, 0.7f, 1.0f, 1.0f}, Color{1.0f, 0.35f, 0.3f, 1.0f},
                                         Color{0.4f, 1.0f, 0.45f, 1.0f}, Color{0.85f, 0.45f, 1.0f, 1.0f}}};
  return colours;
}

const core::ParticleConteneur& trails() {
  static const core::ParticleConteneur list{{&daggerTrailTemplate()}};
  return list;
}

void buildDagger(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kBladeWidth, kBladeLength});
  collider->setOffset({0.0f, kBladeStart + kBladeLength * 0.5f});

  auto* blade = addSprite(root, platform::SpriteShape::Polygon, {}, kSteel, kOrderBlade);
  const float half = kBladeWidth * 0.5f;
  blade->points = {{-half, kBladeStart}, {half, kBladeStart}, {half * 0.6f, kBladeStart + kBladeLength * 0.7f},
                   {0.0f, kBladeStart + kBladeLength}, {-half, kBladeStart + kBladeLength * 0.55f}};
  addSprite(root, platform::SpriteShape::RoundedRectangle, {kGripWidth, kGripLength}, kGrip, kOrderHilt)
      ->cornerRadius = kGripWidth * 0.4f;
  platform::SceneObject* guard = world.createObject(std::string(kGuardObject), &root);
  guard->transform().setLocalPosition({0.0f, kGuardY, 0.0f});
  addSprite(*guard, platform::SpriteShape::RoundedRectangle, {kGuardWidth, kGuardHeight}, kGrip, kOrderHilt)
      ->cornerRadius = kGuardHeight * 0.5f;

  // The gem on the guard: which dash of the pair is next, grey while cooling, white after a pair.
  platform::SceneObject* gem = world.createObject(std::string(kGemObject), &root);
  gem->transform().setLocalPosition({0.0f, kGuardY, 0.0f});
  auto* gemSprite = addSprite(*gem, platform::SpriteShape::Polygon, {}, kFirstReady, kOrderGem);
  gemSprite->points = {{0.0f, -kGemSize}, {kGemSize * 0.8f, 0.0f}, {0.0f, kGemSize}, {-kGemSize * 0.4f, 0.0f}};

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, kChoc);

  auto* controller = root.addComponent<DaggerCont>();
  auto* dash = root.addComponent<DaggerDash>();
  dash->dagger = controller;
  dash->sp = gemSprite;
  dash->dash = dashWhoosh();
  dash->ListPrefabEffect = &trails();
  dash->maniment = kDashPush;
  dash->setEnabled(false);

  controller->hj = hinge;
  controller->weapData = &daggerData();
  controller->DashAttack = dash;
  controller->sp = gemSprite;
  controller->colWeap = hit;
  controller->rbDagger = body;
  controller->maniment = kManiment;

  root.setActive(false);
}

void buildTrail(platform::SceneObject& root) {
  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 40.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.12f, 0.22f);
  ps->startSize = platform::MinMaxFloat::between(0.08f, 0.18f);
  ps->startSpeed = platform::MinMaxFloat::between(0.1f, 0.6f);
  ps->startColor = platform::MinMaxColor(teamColours().Colors[0]);
  ps->emitRadius = 0.25f;
  ps->worldSpace = true;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 1.0f, 0.8f}, Color{1.0f, 1.0f, 1.0f, 0.0f});
  ps->sortingOrder = kOrderTrail;

  auto* colour = root.addComponent<core::ParticleColTeam>();
  colour->colTeam = &teamColours();
  colour->ps = ps->ref<platform::ParticleSystem>();

  auto* link = root.addComponent<core::Effect>();
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
}

}  // namespace

const platform::Template& daggerTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(dagger_settings::kDaggerTemplate), buildDagger);
  return *t;
}

const platform::Template& daggerTrailTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(dagger_settings::kDaggerTrailTemplate), buildTrail);
  return *t;
}

}  // namespace weapons
