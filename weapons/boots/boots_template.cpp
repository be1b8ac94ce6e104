// The boots' build. Design notes on the tuning:
// - Two 0.4 kg boots over the lower shins, on hinges with 8 degrees of play; they stand on ground (powered layer),
//   and their own foot components lift the head a little (1.5 m/s) on each touch, which keeps the
//   figure upright on stiff, fast legs.
// - The dash lasts 160 steps: for its first 19 each boot is driven with 400 N along the aim and
//   the head pulled back with 200 N per boot, so the limp fighter flies feet first at some 15 m/s.
//   The first thing a boot strikes gets the blast and the fighter stands again; 4 s from firing to
//   the next dash.
#include "weapons/boots/boots_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/fighter/pied.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/particle_col_team.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/boots/boots_col.hpp"
#include "weapons/boots/boots_cont.hpp"
#include "weapons/boots/boots_dash.hpp"
#include "weapons/boots/boots_settings.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kDuration = 160;        // WeaponData.ActiveDuration[0]: 19 pushing steps
constexpr int kCooldown = 200;        // WeaponData.Cooldown[0]
constexpr float kSpeedDash = 400.0f;  // BootsDash.speedDash, N per boot
constexpr float kMass = 0.4f;
constexpr float kAnklePlay = 8.0f;   // degrees either way on the shin
constexpr float kHeadLift = -4.0f;    // Pied.puissanceJump: 5.5 - 4 = 1.5 m/s on the head
constexpr float kDamage = 0.1f;
constexpr float kChoc = 3.0f;
constexpr float kBlastDamage = 0.15f;
constexpr float kBlastRadius = 1.3f;
constexpr float kBlastPush = 300.0f;
constexpr int kBlastSteps = 15;

// ---- Shape, in a boot's frame: the shin's centre at the origin (its end at -0.575).
constexpr Vec2 kColliderSize{0.42f, 0.5f};
constexpr Vec2 kColliderOffset{0.06f, -0.55f};

const Color kLeather{0.45f, 0.22f, 0.1f, 1.0f};
const Color kSole{0.15f, 0.1f, 0.08f, 1.0f};
const Color kReady{1.0f, 0.6f, 0.1f, 1.0f};
const Color kFlame{1.0f, 0.55f, 0.15f, 1.0f};
const Color kBlastColour{1.0f, 0.75f, 0.2f, 0.55f};

constexpr std::string_view kBoot2Object = "Boot2";
constexpr std::string_view kTrailObject = "Trail";
constexpr int kOrderBoot = 6, kOrderSole = 7, kOrderBlast = 11;

const core::WeaponData& bootsData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

const core::ParticleConteneur& effectList() {
  static const core::ParticleConteneur list{{&bootsJetTemplate(), &bootsBlastTemplate()}};
  return list;
}

using kit::teamColours;

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd,
                            platform::Vec3 vibrato = {}) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd, vibrato);
}

platform::ParticleSystem* addFlame(platform::SceneObject& o, float rate, Color colour, int order) {
  auto* ps = o.addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = rate;
  ps->startLifetime = platform::MinMaxFloat::between(0.15f, 0.3f);
  ps->startSize = platform::MinMaxFloat::between(0.08f, 0.2f);
  ps->startSpeed = platform::MinMaxFloat::between(0.3f, 1.0f);
  ps->startColor = platform::MinMaxColor(colour);
  ps->worldSpace = true;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0.0f});
  ps->sortingOrder = order;
  return ps;
}

// One boot on `o`: body, shape, hinge, hit component, foot component, contact piece and trail.
struct Boot {
  platform::RigidBody* body;
  platform::HingeJoint* hinge;
  core::CollisionWeapon* hit;
  core::Pied* foot;
  BootsCol* col;
  platform::ParticleSystem* trail;
};

Boot makeBoot(platform::SceneObject& o) {
  o.tag = std::string(core::settings::kTagWeaponPart);
  o.setLayer(core::layers::kPowered[0]);
  auto* body = o.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(2.0f);
  auto* box = o.addComponent<platform::BoxCollider>();
  box->setSize(kColliderSize);
  box->setOffset(kColliderOffset);

  auto* leather = o.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kLeather);
  leather->points = {{-0.17f, -0.25f}, {0.15f, -0.25f}, {0.17f, -0.6f}, {0.34f, -0.64f},
                     {0.34f, -0.76f}, {-0.17f, -0.76f}};
  leather->sortingOrder = kOrderBoot;
  auto* sole = o.addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle, Vec2{0.54f, 0.06f}, kSole);
  sole->offset = {0.08f, -0.78f};
  sole->sortingOrder = kOrderSole;

  // Held on the shin with a little play, so the boot kicks as the leg does.
  auto* hinge = o.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  hinge->setLimits(-kAnklePlay, kAnklePlay);
  hinge->setUseLimits(true);
  auto* hit = kit::addHit(o, kDamage, kChoc);
  auto* foot = o.addComponent<core::Pied>();
  foot->puissanceJump = kHeadLift;
  auto* col = o.addComponent<BootsCol>();

  platform::SceneObject* trailObject = o.world().createObject(std::string(kTrailObject), &o);
  trailObject->transform().setLocalPosition({0.0f, -0.7f, 0.0f});
  platform::ParticleSystem* trail = addFlame(*trailObject, 25.0f, Color{1, 1, 1, 0.6f}, kOrderBoot - 1);
  return {body, hinge, hit, foot, col, trail};
}

void buildBoots(platform::SceneObject& root) {
  const Boot b1 = makeBoot(root);
  platform::SceneObject* second = root.world().createObject(std::string(kBoot2Object), &root);
  const Boot b2 = makeBoot(*second);
  b2.col->Boots1 = false;

  auto* controller = root.addComponent<BootsCont>();
  auto* dash = root.addComponent<BootsDash>();
  dash->Boots = controller;
  dash->dash = clip("bootsDash", 0.3f, 0.5f, 1.0f / 400.0f, 1.0f / 900.0f, {0.02f, 0.3f, 0.0f});
  dash->explose = clip("bootsBlast", 0.4f, 0.75f, 1.0f / 110.0f, 1.0f / 40.0f, {0.03f, 0.5f, 0.0f});
  dash->ListPrefabEffect = &effectList();
  dash->speedDash = kSpeedDash;
  dash->setEnabled(false);
  b1.col->bootsAttack = dash;
  b2.col->bootsAttack = dash;

  controller->hjBoots = {b1.hinge, b2.hinge};
  controller->weapData = &bootsData();
  controller->DashAttack = dash;
  controller->trails = {b1.trail, b2.trail};
  controller->colWeap = b1.hit;
  controller->hits = {b1.hit, b2.hit};
  controller->rbBoots = {b1.body, b2.body};
  controller->bootPied = {b1.foot, b2.foot};

  root.setActive(false);
}

void buildJet(platform::SceneObject& root) {
  platform::ParticleSystem* ps = addFlame(root, 80.0f, kFlame, kOrderBoot - 1);
  auto* colour = root.addComponent<core::ParticleColTeam>();
  colour->colTeam = &teamColours();
  colour->ps = ps->ref<platform::ParticleSystem>();
  auto* link = root.addComponent<core::Effect>();
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
}

void buildBlast(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  root.addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  auto* circle = root.addComponent<platform::CircleCollider>();
  circle->setRadius(kBlastRadius);
  circle->setTrigger(true);
  auto* look = root.addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                                   Vec2{kBlastRadius * 2.0f, kBlastRadius * 2.0f}, kBlastColour);
  look->sortingOrder = kOrderBlast;
  auto* area = root.addComponent<core::ColisionAera>();
  area->DAMAGE = kBlastDamage;
  area->ContactRed = true;  // authored for a team-0 owner: the link turns it to the owner's enemies
  area->RemoveCollider = true;
  area->DefaultTime = kBlastSteps + 10;
  auto* push = root.addComponent<platform::PointEffector>();
  push->setForceMagnitude(kBlastPush);
  push->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                        core::layers::bit(core::layers::kBody[3]));
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kBlastSteps;
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colAera.push_back(area->ref<core::ColisionAera>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
}

}  // namespace

const platform::Template& bootsTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(boots_settings::kBootsTemplate), buildBoots);
  return *t;
}

const platform::Template& bootsJetTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(boots_settings::kBootsJetTemplate), buildJet);
  return *t;
}

const platform::Template& bootsBlastTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(boots_settings::kBootsBlastTemplate), buildBlast);
  return *t;
}

}  // namespace weapons
