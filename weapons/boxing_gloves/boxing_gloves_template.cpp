// The boxing gloves' build. Design notes on the tuning:
// - Two 0.5 m gloves (0.3 kg, light: with the hit blast they already win most exchanges), one on each hand on a free hinge; no handling force: the arms carry them,
//   and hand 2 follows the stick (at 8 / 1.7 m/s) while the fighter stands.
// - Power 0, the dash: both gloves rush along the aim at 17 m/s for 10 steps, then each sends a
//   fist of air (16 m/s, 1.5 kg) 10 and 16 steps after the start. Power 1, the flurry, comes only
//   to the patient: 3 s after the dash is ready (3.2 s cooldown, 4 s after a flurry); 10 punches of 8 steps, every hit knocking the
//   struck body away at 30 m/s along the aim.
#include "weapons/boxing_gloves/boxing_gloves_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/boxing_gloves/boxing_cont.hpp"
#include "weapons/boxing_gloves/boxing_dash.hpp"
#include "weapons/boxing_gloves/boxing_gloves_settings.hpp"
#include "weapons/boxing_gloves/claw_muli_attack.hpp"
#include "weapons/boxing_gloves/multi_hit_col.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds, newtons)
constexpr int kDashCooldown = 160, kFlurryCooldown = 200;  // WeaponData.Cooldown
// Counting down from 131, the rush covers time 130 to 121, ten steps; glove 0's punch leaves at
// 131 - 10 = 121 and glove 1's at 119. Raising the duration lengthens the rush, because its end is
// fixed at 120. The flurry's 80 steps hold 80 / 8 = 10 punches.
constexpr int kDashDuration = 131, kFlurryDuration = 80;   // WeaponData.ActiveDuration: a 10-step rush
constexpr float kSpeedMain = 8.0f;     // BoxingCont.speedMain
constexpr float kGloveMass = 0.3f;
constexpr float kGloveRadius = 0.25f;
constexpr float kDamage = 0.07f, kChoc = 2.0f;
constexpr float kSpeedDash = 17.0f;     // BoxingDash.speedDash
// Forces, not speeds: 30 N on a 0.3 kg glove is 100 m/s^2, so at 0.02 s a step one 8-step punch
// can add about 16 m/s before joints, drag and contacts take their share.
constexpr float kFlurryGlove = 30.0f, kFlurryHand = 15.0f;  // clawMuliAttack.DefaultSpeedDash, DefaultSpeedBras
constexpr int kPunchSteps = 8;          // clawMuliAttack.DefaulttimeReverse
constexpr float kLean = 40.0f, kRecoil = 1.5f, kHandsUp = 8.0f;
constexpr float kPunchMass = 1.5f, kPunchRadius = 0.45f, kPunchDamage = 0.08f, kPunchChoc = 4.0f;
constexpr int kPunchLife = 30;

const Color kLeather{0.85f, 0.1f, 0.1f, 1.0f};
const Color kDashReady{1.0f, 0.25f, 0.2f, 1.0f};
const Color kFlurryReady{1.0f, 0.85f, 0.1f, 1.0f};
const Color kCuff{0.95f, 0.95f, 0.95f, 1.0f};
const Color kAir{0.9f, 0.95f, 1.0f, 0.6f};

constexpr std::string_view kGloveObject = "Glove2";
constexpr std::string_view kFluxObject = "Flux";
constexpr std::string_view kClipDash = "boxingDash";
constexpr std::string_view kClipPunch1 = "boxingPunch1";
constexpr std::string_view kClipPunch2 = "boxingPunch2";

// Higher orders draw in front: the trail lies behind the glove, the cuff over it, and the air
// punch, with its core at 10, above them.
constexpr int kOrderGlove = 7, kOrderCuff = 8, kOrderFlux = 6, kOrderPunch = 9;

// Entry 0 is the dash and entry 1 the flurry, the same order as controller->DashAttack. The static
// lives until the program ends, so the controllers can keep a plain pointer to it.
const core::WeaponData& glovesData() {
  static const core::WeaponData data{{kDashDuration, kFlurryDuration}, {kDashCooldown, kFlurryCooldown},
                                     {kDashReady, kFlurryReady}};
  return data;
}

const core::ColorSheme& teamColours() {
  static const core::ColorSheme colours{{Color{0.3f, 0.75f, 1.0f, 0.7f}, Color{1.0f, 0.35f, 0.25f, 0.7f},
                                         Color{0.4f, 1.0f, 0.45f, 0.7f}, Color{0.85f, 0.45f, 1.0f, 0.7f}}};
  return colours;
}

// Making the list asks for the punch's template, so building the first gloves also registers the
// punch. The single entry is variant 0.
const core::ParticleConteneur& punches() {
  static const core::ParticleConteneur list{{&boxingPropulsePunchTemplate()}};
  return list;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

// Plain pointers to the parts of one built glove, kept just long enough for buildGloves to wire
// them together; the struct owns nothing.
struct Glove {
  platform::RigidBody* body;
  platform::HingeJoint* hinge;
  core::CollisionWeapon* hit;
  platform::Sprite* sprite;
  platform::SceneObject* flux;
  multiHitCol* hits;
};

// Runs once for the root and once for its child, so both gloves get the same parts. Links to the
// controller and the flurry are left to buildGloves.
Glove buildGlove(platform::SceneObject& o) {
  // multiHitCol compares this tag on the struck object, so a flurry punch that meets another glove
  // also gains speed.
  o.tag = std::string(core::settings::kTagWeaponPart);
  o.setLayer(core::layers::kWeapon[0]);
  auto* body = o.addComponent<platform::RigidBody>();
  body->setMass(kGloveMass);
  body->setAngularDrag(2.0f);
  o.addComponent<platform::CircleCollider>()->setRadius(kGloveRadius);
  // Only this circle is returned as the glove's sprite; the smaller circle and the cuff stay out
  // of the controller's sps list.
  auto* sprite = addSprite(o, platform::SpriteShape::Circle, {kGloveRadius * 2.2f, kGloveRadius * 2.0f}, kLeather,
                           kOrderGlove);
  addSprite(o, platform::SpriteShape::Circle, {kGloveRadius * 0.9f, kGloveRadius * 0.9f}, kLeather, kOrderGlove,
            {kGloveRadius * 0.7f, kGloveRadius * 0.5f});
  addSprite(o, platform::SpriteShape::RoundedRectangle, {kGloveRadius * 1.4f, 0.14f}, kCuff, kOrderCuff,
            {0.0f, -kGloveRadius * 0.9f});
  auto* hinge = o.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  auto* hit = kit::addHit(o, kDamage, kChoc);

  platform::SceneObject* flux = o.world().createObject(std::string(kFluxObject), &o);
  auto* ps = flux->addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->rateOverTime = 60.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.1f, 0.25f);
  ps->startSize = platform::MinMaxFloat::between(0.12f, 0.3f);
  ps->startSpeed = platform::MinMaxFloat::between(0.2f, 0.8f);
  ps->startColor = platform::MinMaxColor(kAir);
  // Particles stay where they were emitted instead of moving with the glove, which leaves a trail
  // behind a punch.
  ps->worldSpace = true;
  ps->sortingOrder = kOrderFlux;
  flux->setActive(false);
  auto* hits = o.addComponent<multiHitCol>();
  // The values must follow Glove's member order, since the struct is filled by position.
  return {body, hinge, hit, sprite, flux, hits};
}

// Builds both gloves first, then the controller, then the two powers, because each later part
// needs pointers to the earlier ones.
void buildGloves(platform::SceneObject& root) {
  const Glove g0 = buildGlove(root);
  platform::SceneObject* second = root.world().createObject(std::string(kGloveObject), &root);
  // Two radii of 0.25 m need 0.5 m, so 0.6 m leaves a 0.1 m gap and the gloves do not overlap at
  // the start.
  second->transform().setLocalPosition({0.6f, 0.0f, 0.0f});
  const Glove g1 = buildGlove(*second);

  auto* controller = root.addComponent<BoxingCont>();
  auto* dash = root.addComponent<BoxingDash>();
  dash->BoxGlove = controller;
  dash->dash = dashWhoosh();
  dash->ListPrefabEffect = &punches();
  dash->speedDash = kSpeedDash;
  dash->setEnabled(false);
  auto* flurry = root.addComponent<clawMuliAttack>();
  flurry->clawC = controller;
  flurry->punch1 = clip(kClipPunch1, 0.08f, 0.5f, 1.0f / 180.0f, 1.0f / 90.0f);
  flurry->punch2 = clip(kClipPunch2, 0.08f, 0.5f, 1.0f / 150.0f, 1.0f / 80.0f);
  flurry->DefaultSpeedDash = kFlurryGlove;
  flurry->DefaultSpeedBras = kFlurryHand;
  flurry->DefaulttimeReverse = kPunchSteps;
  flurry->speedAdv = kLean;
  flurry->autoKnockBack = kRecoil;
  flurry->upF = kHandsUp;
  flurry->setEnabled(false);
  // Both gloves report to the same flurry, so hits by both before its next step set one flag and
  // cause one recoil.
  g0.hits->clawAttack = flurry;
  g1.hits->clawAttack = flurry;

  // In the per-glove lists index 0 is the root glove and index 1 the child. The powers use one
  // index across hjs, rbgloves and Flux, so a swapped pair would free one glove and push the
  // other.
  controller->hjs = {g0.hinge, g1.hinge};
  controller->DashAttack = {dash, flurry};
  controller->sps = {g0.sprite, g1.sprite};
  controller->sp = g0.sprite;
  controller->colWeaps = {g0.hit, g1.hit};
  controller->colWeap = g0.hit;
  controller->rbgloves = {g0.body, g1.body};
  controller->Flux = {g0.flux, g1.flux};
  controller->weapData = &glovesData();
  controller->speedMain = kSpeedMain;

  root.setActive(false);
}

void buildPunch(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kPunchMass);
  // Without gravity the punch keeps to the straight line of the aim.
  body->setGravityScale(0.0f);
  // Keeps the angle set by sendPunch, which a collision could otherwise turn.
  body->setConstraints(platform::Constraints::FreezeRotation);
  root.addComponent<platform::CircleCollider>()->setRadius(kPunchRadius);
  // This outer glow, 0.9 m wide, is the sprite handed to SpriteColTeam; the 0.45 m core is not,
  // and is authored in kAir. Colors[0] is just the starting colour.
  auto* glow = addSprite(root, platform::SpriteShape::Circle, {kPunchRadius * 2.0f, kPunchRadius * 2.0f},
                         teamColours().Colors[0], kOrderPunch);
  addSprite(root, platform::SpriteShape::Circle, {kPunchRadius, kPunchRadius}, kAir, kOrderPunch + 1);
  auto* hit = kit::addHit(root, kPunchDamage, kPunchChoc);
  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = glow->ref<platform::Sprite>();
  // The dash calls Init on this link when it makes the punch, so the parts the link has to reach
  // are listed here.
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
  root.addComponent<core::AdaptCollision>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kPunchLife;
  root.addComponent<DestroyOnHit>()->TimeDestroy = 0.05f;
}

}  // namespace

const platform::Template& boxingGlovesTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(boxing_gloves_settings::kBoxingGlovesTemplate), buildGloves);
  return *t;
}

const platform::Template& boxingPropulsePunchTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(boxing_gloves_settings::kPropulsePunchTemplate), buildPunch);
  return *t;
}

}  // namespace weapons
