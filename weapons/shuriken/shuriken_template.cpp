// The shuriken's build. Design notes on the tuning:
// - A blued steel star 1.4 m across, held at its ring on a free hinge 0.55 m off hand 1; light, with a
//   small handling push (400, the gain every dash leaves behind anyway, so the weapon handles the
//   same before and after the first dash).
// - Three throws 1 s apart, each a 0.35 kg star at 20 m/s with a light gravity, straight along the
//   aim (pushing the stick at an enemy and letting go throws at him). Its strength is the hit
//   piece's, from the first-generation level 2: 0.28 damage, a fling of the struck part as fast as
//   the physics allows, six ricochets off weapons. That fling is what wins fights, so the throws
//   are spaced and slow enough to be dodged; a star that strikes nothing returns to its pool after
//   1.2 s (24 m).
// - The fourth release is the fire dash: 0.5 s in which the owner vanishes and passes through
//   fighters while the weapon, pulled along the aim (the handling gain 2000 and an impulse of
//   14 N s a step, which the hand passes on to the 10 kg fighter), drags him some 6 m along the
//   ground, through the enemy, its flame burning and shoving what it crosses. Then 2.2 s before
//   the next throw.
// - The look tells the cycle: the star with a cyan pip in its ring while a throw is next; the
//   last throw empties the hand to the bare ring, and a flaming star shows once the dash is ready.
#include "weapons/shuriken/shuriken_template.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/particle_col_team.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/instant_re_used.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shuriken/col_perfect.hpp"
#include "weapons/shuriken/fire_dash.hpp"
#include "weapons/shuriken/shuriken.hpp"
#include "weapons/shuriken/shuriken_cont.hpp"
#include "weapons/shuriken/shuriken_settings.hpp"

namespace weapons {

namespace {

using kit::addSprite;
using kit::sweepClip;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kThrowDuration = 5, kThrowCooldown = 50;   // entry 0: a throw, 1 s to the next
constexpr int kDashDuration = 25, kDashCooldown = 110;   // entry 1: the dash, 2.2 s to the next throw
constexpr float kManiement = FireDash::kAfterManiement;  // ShurikenCont.maniement: 8 N per unit of stick
constexpr float kMass = 0.4f;
constexpr float kAngularDrag = 2.0f;
constexpr float kDamage = 0.05f;                         // the held star's own hit component
constexpr kit::HitPush kHeldPush{2.0f, 2.5f, 2.5f, 2.0f};
constexpr float kSpeedDash = 14.0f;                       // FireDash.speedDash, N s per step per unit of aim
// The thrown star.
constexpr int kStarPool = 3;                             // one cycle's throws
constexpr float kStarMass = 0.35f;
constexpr float kStarSpeed = 20.0f;                      // m/s at a full push
constexpr float kStarImpulse = kStarMass * kStarSpeed;   // InstantReUsed.SpeedBullet, N s per unit of aim
constexpr float kStarGravity = 0.3f;
constexpr int kStarLife = 60;                            // DestroyInTime: 1.2 s
constexpr kit::HitPush kStarPush{2.0f, 3.0f, 3.0f, 2.5f};  // its damage is the hit piece's
// The flame.
constexpr float kFlameRadius = 0.9f;
constexpr float kFlameDamage = 0.12f;                    // ColisionAera.DAMAGE, each 0.16 s at most
constexpr int kFlameRecharge = 8;                       // ColisionAera.DefaultTime
constexpr float kFlamePush = 80.0f;                     // point effector, newtons

// ---- Shape, in the weapon's frame: the hinge at the origin, the star's centre above it.
constexpr float kCentreY = 0.55f;
constexpr float kStarOuter = 0.7f, kStarInner = 0.24f;  // the held star's points and waist
constexpr float kColliderRadius = 0.5f;
constexpr float kRingRadius = 0.2f, kRingHole = 0.11f, kPipRadius = 0.09f;
constexpr float kFlameOuter = 0.8f, kFlameInner = 0.28f, kFlameCoreOuter = 0.46f, kFlameCoreInner = 0.16f;
constexpr float kThrownOuter = 0.42f, kThrownInner = 0.14f, kThrownRadius = 0.3f, kThrownRing = 0.08f;

const Color kSteel{0.36f, 0.39f, 0.46f, 1.0f};  // blued steel: it reads against sky and ground alike
const Color kRing{0.12f, 0.12f, 0.16f, 1.0f};
const Color kRingLight{0.85f, 0.87f, 0.9f, 1.0f};
const Color kPip{0.2f, 0.95f, 1.0f, 1.0f};
const Color kFlame{1.0f, 0.42f, 0.08f, 1.0f};
const Color kFlameCore{1.0f, 0.86f, 0.25f, 1.0f};
const Color kFlameGlow{1.0f, 0.35f, 0.05f, 0.45f};

constexpr std::string_view kStarObject = "Star";
constexpr std::string_view kThrowReadyObject = "ThrowReady";
constexpr std::string_view kDashReadyObject = "DashReady";
constexpr std::string_view kTrailObject = "Trail";

// Drawn in front of the fighter's front arm.
constexpr int kOrderStar = 6, kOrderRing = 7, kOrderPip = 8, kOrderFlame = 9, kOrderTrail = 5;

const core::WeaponData& shurikenData() {
  static const core::WeaponData data{{kThrowDuration, kDashDuration},
                                     {kThrowCooldown, kDashCooldown},
                                     {kPip, kFlame}};
  return data;
}

using kit::teamColours;

const core::ParticleConteneur& starList() {
  static const core::ParticleConteneur list{{&thrownShurikenTemplate()}};
  return list;
}

const core::ParticleConteneur& flameList() {
  static const core::ParticleConteneur list{{&fireDashFlameTemplate()}};
  return list;
}

struct ShurikenSounds {
  platform::AudioClipRef swish = sweepClip("shurikenThrow", 0.1f, 0.35f, 1.0f / 1400.0f, 1.0f / 2600.0f);
  platform::AudioClipRef roar = sweepClip("shurikenFire", 0.5f, 0.6f, 1.0f / 90.0f, 1.0f / 260.0f, {0.04f, 0.4f, 0.0f});
};

const ShurikenSounds& sounds() {
  static const ShurikenSounds s;
  return s;
}

// A four-pointed star about the origin, points up, down, left and right.
std::vector<Vec2> starPoints(float outer, float inner) {
  constexpr float kDiagonal = 0.70710678f;
  return {{0.0f, outer},  {inner * kDiagonal, inner * kDiagonal},   {outer, 0.0f},  {inner * kDiagonal, -inner * kDiagonal},
          {0.0f, -outer}, {-inner * kDiagonal, -inner * kDiagonal}, {-outer, 0.0f}, {-inner * kDiagonal, inner * kDiagonal}};
}

platform::Sprite* addStar(platform::SceneObject& o, float outer, float inner, Color colour, int order) {
  auto* s = addSprite(o, platform::SpriteShape::Polygon, {}, colour, order);
  s->points = starPoints(outer, inner);
  return s;
}

// A child that stays visible through the dash: every part of the weapon is a weapon part.
platform::SceneObject* weaponChild(platform::SceneObject& parent, std::string_view name, Vec2 at) {
  platform::SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->tag = std::string(core::settings::kTagWeaponPart);
  o->transform().setLocalPosition({at.x, at.y, 0.0f});
  return o;
}

void buildShuriken(platform::SceneObject& root) {
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CircleCollider>();
  collider->setRadius(kColliderRadius);
  collider->setOffset({0.0f, kCentreY});

  // The held star and its ring; the ring stays when the star has been thrown.
  platform::SceneObject* star = weaponChild(root, kStarObject, {0.0f, kCentreY});
  platform::Sprite* base = addStar(*star, kStarOuter, kStarInner, kSteel, kOrderStar);
  addSprite(*star, platform::SpriteShape::Circle, {kRingRadius * 2.0f, kRingRadius * 2.0f}, kRing, kOrderRing);
  addSprite(*star, platform::SpriteShape::Circle, {kRingHole * 2.0f, kRingHole * 2.0f}, kRingLight, kOrderRing);

  platform::SceneObject* throwReady = weaponChild(*star, kThrowReadyObject, {});
  addSprite(*throwReady, platform::SpriteShape::Circle, {kPipRadius * 2.0f, kPipRadius * 2.0f}, kPip, kOrderPip);
  throwReady->setActive(false);

  platform::SceneObject* dashReady = weaponChild(*star, kDashReadyObject, {});
  addStar(*dashReady, kFlameOuter, kFlameInner, kFlame, kOrderFlame);
  addStar(*dashReady, kFlameCoreOuter, kFlameCoreInner, kFlameCore, kOrderFlame + 1);
  dashReady->setActive(false);

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  core::CollisionWeapon* hit = kit::addHit(root, kDamage, kHeldPush);
  auto* level = root.addComponent<Shuriken>();
  auto* controller = root.addComponent<ShurikenCont>();

  auto* launch = root.addComponent<InstantReUsed>();
  launch->arme = &root;
  launch->rb = body;
  launch->SpawnPoint = &star->transform();
  launch->shot = sounds().swish;
  launch->ListPrefabEffect = &starList();
  launch->bullets.setSize(kStarPool);
  launch->SpeedBullet = kStarImpulse;
  launch->num = -1;  // from the star's centre, as it lies
  launch->setEnabled(false);

  auto* dash = root.addComponent<FireDash>();
  dash->shuriken = controller;
  dash->arme = &root;
  dash->rb = body;
  dash->SpawnPoint = &star->transform();
  dash->fire = sounds().roar;
  dash->ListPrefabEffect = &flameList();
  dash->cc = collider;
  dash->speedDash = kSpeedDash;
  dash->setEnabled(false);

  controller->spBase = base;
  controller->indic = {throwReady, dashReady};
  controller->hj = hinge;
  controller->weapData = &shurikenData();
  controller->Launch = launch;
  controller->FireDash = dash;
  controller->firstGeneration = level;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  controller->NumAbility = 0;

  root.setActive(false);
}

// A streak behind the star in the owner's colour, so a throw reads at a glance.
platform::ParticleSystem* addTrail(platform::SceneObject& star) {
  platform::SceneObject* trail = star.world().createObject(std::string(kTrailObject), &star);
  trail->tag = std::string(core::settings::kTagWeaponPart);
  auto* ps = trail->addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->rateOverTime = 50.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.12f, 0.22f);
  ps->startSize = platform::MinMaxFloat::between(0.08f, 0.16f);
  ps->startSpeed = platform::MinMaxFloat::between(0.1f, 0.5f);
  ps->startColor = platform::MinMaxColor(teamColours().Colors[0]);
  ps->worldSpace = true;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 1.0f, 0.8f}, Color{1.0f, 1.0f, 1.0f, 0.0f});
  ps->sortingOrder = kOrderTrail;
  return ps;
}

void buildThrownStar(platform::SceneObject& root) {
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kPowered[0]);  // meets ground and the enemies, not its own team

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kStarMass);
  body->setGravityScale(kStarGravity);
  root.addComponent<platform::CircleCollider>()->setRadius(kThrownRadius);
  addStar(root, kThrownOuter, kThrownInner, kSteel, kOrderStar);
  addSprite(root, platform::SpriteShape::Circle, {kThrownRing * 2.0f, kThrownRing * 2.0f}, kRingLight, kOrderRing);
  platform::ParticleSystem* trail = addTrail(root);

  core::CollisionWeapon* hit = kit::addHit(root, 0.0f, kStarPush);
  auto* piece = root.addComponent<ColPerfect>();
  piece->rb = body;
  piece->colData = hit;
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kStarLife;

  auto* colour = trail->object().addComponent<core::ParticleColTeam>();
  colour->colTeam = &teamColours();
  colour->ps = trail->ref<platform::ParticleSystem>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
}

void buildFlame(platform::SceneObject& root) {
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->rateOverTime = 140.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.2f, 0.4f);
  ps->startSize = platform::MinMaxFloat::between(0.2f, 0.45f);
  ps->startSpeed = platform::MinMaxFloat::between(0.5f, 2.0f);
  ps->startColor = platform::MinMaxColor(kFlame);
  ps->emitRadius = 0.4f;
  ps->worldSpace = true;  // the fire stays behind: a burning trail
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 0.6f, 1.0f}, Color{1.0f, 0.2f, 0.0f, 0.0f});
  ps->sortingOrder = kOrderFlame;
  addSprite(root, platform::SpriteShape::Circle, {kFlameRadius * 2.0f, kFlameRadius * 2.0f}, kFlameGlow,
            kOrderFlame - 1);

  auto* area = root.addComponent<platform::CircleCollider>();
  area->setRadius(kFlameRadius);
  area->setTrigger(true);
  auto* burn = root.addComponent<core::ColisionAera>();
  burn->DAMAGE = kFlameDamage;
  burn->ContactRed = true;  // authored for a team-0 owner: the link turns it to the owner's enemies
  burn->RemoveCollider = true;
  burn->DefaultTime = kFlameRecharge;
  auto* push = root.addComponent<platform::PointEffector>();
  push->setForceMagnitude(kFlamePush);
  push->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                        core::layers::bit(core::layers::kBody[3]));

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colAera.push_back(burn->ref<core::ColisionAera>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
}

}  // namespace

const platform::Template& shurikenTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(shuriken_settings::kShurikenTemplate), buildShuriken);
  return *t;
}

const platform::Template& thrownShurikenTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(shuriken_settings::kThrownShurikenTemplate), buildThrownStar);
  return *t;
}

const platform::Template& fireDashFlameTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(shuriken_settings::kFireDashFlameTemplate), buildFlame);
  return *t;
}

}  // namespace weapons
