// The double saber's build. Design notes on the tuning:
// - Two light sabers (0.5 kg), each a grip with a 0.9 m blade either way, on hinges with 45
//   degrees of play on the hands; the stick pushes saber 2 (18 N), so the off hand leads too.
// - The spin lasts 70 steps: 24 steps of opening (the sabers move apart at 6 m/s along the aim
//   turned by 145 degrees either way), 25 of swing (the owner driven 60 N along the aim, each saber
//   pulled sideways until it lies level, then held there), then the owner held still for 20 steps
//   and set back on its feet. 3 s from firing to the next spin.
#include "weapons/double_saber/double_saber_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/double_saber/double_saber_settings.hpp"
#include "weapons/double_saber/saber_cont.hpp"
#include "weapons/double_saber/saber_rotate.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kDuration = 70;          // WeaponData.ActiveDuration[0]
constexpr int kCooldown = 150;         // WeaponData.Cooldown[0]
constexpr float kSpeedMain = 30.0f;    // SaberCont.speedMain: 17.6 N on saber 2 per unit of stick
constexpr float kRecul = 6.0f;         // saberRotate.reculForce, m/s
constexpr float kPropuls = 60.0f;      // saberRotate.propulsForce, N
constexpr float kDash = 25.0f;         // saberRotate.dashForce, N
constexpr float kBras = 25.0f;         // saberRotate.brasForce, N
constexpr float kMass = 0.5f;
constexpr float kDamage = 0.08f;
constexpr float kChoc = 2.0f;

// ---- Shape, in a saber's frame: the grip at the origin, a blade along +y and one along -y.
constexpr float kGrip = 0.3f, kBlade = 0.9f, kBladeWidth = 0.1f;

const Color kHilt{0.3f, 0.3f, 0.35f, 1.0f};
const Color kGlow{1.0f, 0.25f, 0.3f, 1.0f};
const Color kReady{1.0f, 0.9f, 0.9f, 1.0f};

constexpr std::string_view kSaber2Object = "Saber2";
constexpr std::string_view kFluxObject = "Flux";
constexpr std::string_view kIndicatorObject = "Indicator";
constexpr int kOrderBlade = 6, kOrderHilt = 7, kOrderIndicator = 8;

const core::WeaponData& saberData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

struct Saber {
  platform::RigidBody* body;
  platform::HingeJoint* hinge;
  core::CollisionWeapon* hit;
  platform::Sprite* indicator;
  platform::SceneObject* flux;
};

Saber makeSaber(platform::SceneObject& o) {
  platform::World& world = o.world();
  o.tag = std::string(core::settings::kTagWeaponPart);
  o.setLayer(core::layers::kWeapon[0]);
  auto* body = o.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(1.0f);
  auto* collider = o.addComponent<platform::CapsuleCollider>();
  collider->setSize({kBladeWidth * 1.5f, kGrip + 2.0f * kBlade});

  auto* blade = o.addComponent<platform::Sprite>(platform::SpriteShape::Capsule,
                                                 Vec2{kBladeWidth, kGrip + 2.0f * kBlade}, kGlow);
  blade->sortingOrder = kOrderBlade;
  auto* hilt = o.addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle, Vec2{0.16f, kGrip}, kHilt);
  hilt->cornerRadius = 0.04f;
  hilt->sortingOrder = kOrderHilt;
  platform::SceneObject* ind = world.createObject(std::string(kIndicatorObject), &o);
  auto* indicator = ind->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{0.1f, 0.1f}, kReady);
  indicator->sortingOrder = kOrderIndicator;

  auto* hinge = o.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  hinge->setLimits(-SaberCont::kPlay, SaberCont::kPlay);
  hinge->setUseLimits(true);

  auto* hit = kit::addHit(o, kDamage, {kChoc, kChoc * 1.3f, kChoc, kChoc});

  platform::SceneObject* flux = world.createObject(std::string(kFluxObject), &o);
  auto* ps = flux->addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 120.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.15f, 0.25f);
  ps->startSize = platform::MinMaxFloat::between(0.08f, 0.16f);
  ps->startSpeed = platform::MinMaxFloat::between(0.1f, 0.4f);
  ps->startColor = platform::MinMaxColor(kGlow);
  ps->emitRadius = kBlade;
  ps->worldSpace = true;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 0.0f});
  ps->sortingOrder = kOrderBlade - 1;
  flux->setActive(false);
  return {body, hinge, hit, indicator, flux};
}

void buildSabers(platform::SceneObject& root) {
  const Saber s1 = makeSaber(root);
  platform::SceneObject* second = root.world().createObject(std::string(kSaber2Object), &root);
  const Saber s2 = makeSaber(*second);

  auto* controller = root.addComponent<SaberCont>();
  auto* power = root.addComponent<saberRotate>();
  power->saberC = controller;
  power->bladePos1 = {1.0f, 0.0f};
  power->bladePos2 = {-1.0f, 0.0f};
  power->propulsForce = kPropuls;
  power->dashForce = kDash;
  power->brasForce = kBras;
  power->reculForce = kRecul;
  power->setEnabled(false);

  controller->hjSabers = {s1.hinge, s2.hinge};
  controller->weapData = &saberData();
  controller->DashAttack = power;
  controller->sprites = {s1.indicator, s2.indicator};
  controller->colWeap = s1.hit;
  controller->hits = {s1.hit, s2.hit};
  controller->speedMain = kSpeedMain;
  controller->rbgloves = {s1.body, s2.body};
  controller->Flux = {s1.flux, s2.flux};

  root.setActive(false);
}

}  // namespace

const platform::Template& doubleSaberTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(double_saber_settings::kDoubleSaberTemplate), buildSabers);
  return *t;
}

}  // namespace weapons
