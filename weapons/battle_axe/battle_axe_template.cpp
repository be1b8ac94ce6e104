// The battle axe's build. Design notes on the tuning:
// - The head (0.25 kg) on the hinge, the handle (0.12 kg)
//   welded to it up to the grip (the head hangs 1.9 m below; the equip drop of 2.5 m is taken back
//   by the hinge). The handling force swings the head round after the stick.
// - Light for its size on purpose: the homing pull of the throw is a fixed force (the distance
//   times the squared distance, capped at 3) braked by a tenth each step near the hand, so the
//   axe's terminal speed is about 1.8 m/s per metre of distance at 0.37 kg; heavier, a fighter
//   walking away would outrun it outside the catch distance and the weapon would stay locked.
// - Power 0, the dash strike: 30 steps, the head and handle driven along the aim at 2.5 x 24 N
//   after a one-step wind-up. Power 1, the throw: 22 m/s out, homing after 0.5 s, caught within
//   4.5 m; one shock wave on its first impact. Power 2, the gust: 2 s of a wind field 8 m long on
//   the side the aim points away from, pushing enemies off harder each step.
#include "weapons/battle_axe/battle_axe_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/polygon_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/battle_axe/batte_axe_hit.hpp"
#include "weapons/battle_axe/battle_axe_col.hpp"
#include "weapons/battle_axe/battle_axe_launch.hpp"
#include "weapons/battle_axe/battle_axe_settings.hpp"
#include "weapons/battle_axe/battle_axe_wind.hpp"
#include "weapons/battle_axe/battle_axed_cont.hpp"
#include "weapons/battle_axe/wind_effect.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kDashDuration = 30, kThrowDuration = 60, kGustDuration = 20;  // ActiveDuration by power
constexpr int kDashCooldown = 120, kThrowCooldown = 150, kGustCooldown = 180;
constexpr float kManiement = 230.0f;
constexpr float kDashGain = 24.0f;        // BatteAxeHit.speedDash, N
constexpr float kThrowGain = 8.0f;        // BattleAxeLaunch.speedDash, N s
constexpr float kHeadMass = 0.25f, kHandleMass = 0.12f;
constexpr float kAngularDrag = 1.0f;
constexpr float kHeadDamage = 0.04f, kHandleDamage = 0.0075f;  // the held values
constexpr float kGrip = 1.9f;             // the grip above the head's centre
constexpr float kHingeAnchorX = 0.12f;    // mirrored with the facing
constexpr float kHingeLimit = 70.0f;
constexpr int kFlashLife = 12, kWaveLife = 16, kGustLife = 100;
constexpr float kWaveRadius = 2.6f, kWaveDamage = 0.08f;
constexpr float kGustLength = 8.0f, kGustHeight = 3.5f;

const Color kSteel{0.7f, 0.72f, 0.78f, 1.0f};
const Color kWood{0.4f, 0.25f, 0.12f, 1.0f};
const Color kPowerColours[3] = {{1.0f, 0.35f, 0.25f, 1.0f}, {0.4f, 0.9f, 1.0f, 1.0f}, {0.6f, 1.0f, 0.5f, 1.0f}};

constexpr std::string_view kHandleObject = "Handle";
constexpr std::string_view kBladeObject = "Blade";
constexpr std::string_view kBackObject = "BladeBack";
constexpr std::string_view kHandleLookObject = "HandleLook";

constexpr int kOrderHandle = 6, kOrderHead = 7, kOrderEffect = 9;

const core::WeaponData& axeData() {
  static const core::WeaponData data{{kDashDuration, kThrowDuration, kGustDuration},
                                     {kDashCooldown, kThrowCooldown, kGustCooldown},
                                     {kPowerColours[0], kPowerColours[1], kPowerColours[2]}};
  return data;
}
const core::ColorSheme& powerColours() {
  static const core::ColorSheme colours{{kPowerColours[0], kPowerColours[1], kPowerColours[2]}};
  return colours;
}
const core::ParticleConteneur& flashes() {
  static const core::ParticleConteneur e{{&battleAxeDashFlashTemplate()}};
  return e;
}
const core::ParticleConteneur& waves() {
  static const core::ParticleConteneur e{{&battleAxeShockWaveTemplate()}};
  return e;
}
const core::ParticleConteneur& gusts() {
  static const core::ParticleConteneur e{{&battleAxeGustTemplate()}};
  return e;
}

platform::AudioClipRef clip(std::string_view name, float length, float from, float to, platform::Vec3 vibrato = {}) {
  return kit::sweepClip(name, length, 0.5f, from, to, vibrato);
}

platform::SceneObject* child(platform::SceneObject& parent, std::string_view name, Vec2 at) {
  platform::SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->transform().setLocalPosition({at.x, at.y, 0.0f});
  return o;
}

core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, float push) {
  return kit::addHit(o, damage, {push, push * 1.5f, push * 1.2f, push});
}

void buildAxe(platform::SceneObject& root) {
  namespace s = core::settings;
  root.tag = std::string(s::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  auto* head = root.addComponent<platform::RigidBody>();
  head->setMass(kHeadMass);
  head->setAngularDrag(kAngularDrag);
  auto* headCollider = root.addComponent<platform::BoxCollider>();
  headCollider->setSize({1.3f, 0.9f});
  headCollider->setOffset({0.15f, 0.0f});
  core::CollisionWeapon* headHit = addHit(root, kHeadDamage, 2.2f);
  auto* headMarker = root.addComponent<core::teleportable>();

  // The bearded blade (its beard below), and a short spike behind.
  platform::SceneObject* blade = child(root, kBladeObject, {0.3f, 0.0f});
  auto* bladeSprite = addSprite(*blade, platform::SpriteShape::Polygon, {}, kPowerColours[0], kOrderHead);
  bladeSprite->points = {{-0.2f, 0.28f}, {0.35f, 0.55f}, {0.55f, 0.2f},
                         {0.55f, -0.5f}, {0.3f, -0.75f}, {-0.2f, -0.28f}};
  platform::SceneObject* back = child(root, kBackObject, {-0.3f, 0.0f});
  auto* backSprite = addSprite(*back, platform::SpriteShape::Polygon, {}, kSteel, kOrderHead);
  backSprite->points = {{0.15f, 0.18f}, {-0.3f, 0.05f}, {-0.3f, -0.1f}, {0.15f, -0.18f}};
  addSprite(root, platform::SpriteShape::RoundedRectangle, {0.35f, 0.6f}, kSteel, kOrderHead)->cornerRadius = 0.08f;

  // The handle: its own body, welded to the head, its frame turned so that +y runs down to the head.
  platform::SceneObject* handle = child(root, kHandleObject, {0.0f, kGrip});
  handle->transform().setLocalRotation(180.0f);
  handle->tag = std::string(s::kTagWeaponPart);
  handle->setLayer(core::layers::kWeapon[0]);
  auto* handleBody = handle->addComponent<platform::RigidBody>();
  handleBody->setMass(kHandleMass);
  auto* handleCollider = handle->addComponent<platform::CapsuleCollider>();
  handleCollider->setSize({0.16f, kGrip + 0.3f});
  handleCollider->setOffset({0.0f, (kGrip + 0.3f) * 0.5f - 0.3f});
  auto* weld = handle->addComponent<platform::FixedJoint>();
  weld->setConnectedBody(head);
  core::CollisionWeapon* handleHit = addHit(*handle, kHandleDamage, 1.5f);
  auto* handleMarker = handle->addComponent<core::teleportable>();
  platform::SceneObject* handleLook = child(*handle, kHandleLookObject, {});
  auto* handleSprite = addSprite(*handleLook, platform::SpriteShape::RoundedRectangle, {0.14f, kGrip + 0.3f}, kWood,
                                 kOrderHandle, {0.0f, (kGrip + 0.3f) * 0.5f - 0.3f});
  handleSprite->cornerRadius = 0.06f;

  // The hinge holds the head 2.5 m below the hand: the grip is the pivot.
  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({kHingeAnchorX, kGrip});
  hinge->setAutoConnectedAnchor(false);
  hinge->setConnectedAnchor({});
  hinge->setLimits(-kHingeLimit, kHingeLimit);
  hinge->setUseLimits(true);

  auto* controller = root.addComponent<BattleAxedCont>();
  auto* dash = handle->addComponent<BatteAxeHit>();
  dash->speedDash = kDashGain;
  dash->ListPrefabEffect = &flashes();
  dash->PowerPunch = clip("axeStrike", 0.2f, 1.0f / 160.0f, 1.0f / 60.0f);
  auto* launch = handle->addComponent<BattleAxeLaunch>();
  launch->speedDash = kThrowGain;
  launch->ListPrefabEffect = &waves();
  launch->throwWeap = clip("axeThrow", 0.3f, 1.0f / 300.0f, 1.0f / 500.0f, {0.05f, 0.7f, 0.0f});
  auto* gust = handle->addComponent<BattleAxeWind>();
  gust->ListPrefabEffect = &gusts();
  gust->wind = clip("axeWind", 0.5f, 1.0f / 250.0f, 1.0f / 120.0f, {0.03f, 0.8f, 0.0f});
  for (BattleAxePower* p : {static_cast<BattleAxePower*>(dash), static_cast<BattleAxePower*>(launch),
                            static_cast<BattleAxePower*>(gust)}) {
    p->Axe = controller;
    p->rbAxe = head;
    p->setEnabled(false);
  }
  root.addComponent<BattleAxeCol>()->LaunchAbility = launch;
  handle->addComponent<BattleAxeCol>()->LaunchAbility = launch;

  controller->colSch = &powerColours();
  controller->hj = hinge;
  controller->weapData = &axeData();
  controller->Abilities[0] = dash;
  controller->Abilities[1] = launch;
  controller->Abilities[2] = gust;
  controller->sp = bladeSprite;
  controller->spSkin = backSprite;
  controller->spManche = handleSprite;
  controller->colWeap = headHit;
  controller->colWeaps[0] = headHit;
  controller->colWeaps[1] = handleHit;
  controller->Rb = head;
  controller->rbManche = handleBody;
  controller->maniement = kManiement;
  controller->tele[0] = headMarker;
  controller->tele[1] = handleMarker;

  root.setActive(false);
}

platform::ParticleSystem* burst(platform::SceneObject& root, Color colour, int count, float speed, float size) {
  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->looping = false;
  ps->duration = 0.3f;
  ps->rateOverTime = 0.0f;
  ps->bursts = {platform::ParticleBurst{0.0f, count}};
  ps->startLifetime = platform::MinMaxFloat::between(0.2f, 0.4f);
  ps->startSpeed = platform::MinMaxFloat::between(speed * 0.5f, speed);
  ps->startSize = platform::MinMaxFloat::between(size * 0.5f, size);
  ps->startColor = platform::MinMaxColor(colour);
  ps->sortingOrder = kOrderEffect;
  return ps;
}

void buildFlash(platform::SceneObject& root) {
  burst(root, kPowerColours[0], 24, 8.0f, 0.3f);
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kFlashLife;
  root.addComponent<core::Effect>();
}

void buildWave(platform::SceneObject& root) {
  burst(root, {0.7f, 0.9f, 1.0f, 1.0f}, 40, 12.0f, 0.2f);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setBodyType(platform::BodyType::Static);
  auto* area = root.addComponent<platform::CircleCollider>();
  area->setRadius(kWaveRadius);
  area->setTrigger(true);
  auto* damage = root.addComponent<core::ColisionAera>();
  damage->DAMAGE = kWaveDamage;
  damage->ContactRed = true;  // the owner's enemies, once the link has turned it
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kWaveLife;
  root.addComponent<core::Effect>()->colAera.push_back(damage->ref<core::ColisionAera>());
}

void buildGust(platform::SceneObject& root) {
  // The field lies behind the aim (its own -x), where shots go; the growing negative magnitude
  // pushes along -x, away from the axe.
  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->rateOverTime = 40.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.3f, 0.6f);
  ps->startSpeed = platform::MinMaxFloat::between(6.0f, 12.0f);
  ps->startSize = platform::MinMaxFloat::between(0.08f, 0.18f);
  ps->startColor = platform::MinMaxColor(Color{0.85f, 1.0f, 0.9f, 0.6f});
  ps->spreadAngle = 30.0f;
  ps->sortingOrder = kOrderEffect;
  auto* body = root.addComponent<platform::RigidBody>();
  body->setBodyType(platform::BodyType::Static);
  auto* field = root.addComponent<platform::BoxCollider>();
  field->setSize({kGustLength, kGustHeight});
  field->setOffset({-kGustLength * 0.5f, 0.0f});
  field->setTrigger(true);
  auto* effector = root.addComponent<platform::AreaEffector>();
  effector->setForceAngle(0.0f);
  effector->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                            core::layers::bit(core::layers::kBody[3]));
  auto* wind = root.addComponent<windEffect>();
  wind->ae = effector;
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kGustLife;
  root.addComponent<core::Effect>()->areaEff.push_back(effector->ref<platform::AreaEffector>());
}

const platform::Template& registered(std::string_view name, void (*build)(platform::SceneObject&)) {
  return *platform::TemplateRegistry::global().add(std::string(name), build);
}

}  // namespace

const platform::Template& battleAxeTemplate() {
  static const platform::Template& t = registered(battle_axe_settings::kBattleAxeTemplate, buildAxe);
  return t;
}
const platform::Template& battleAxeDashFlashTemplate() {
  static const platform::Template& t = registered(battle_axe_settings::kDashFlashTemplate, buildFlash);
  return t;
}
const platform::Template& battleAxeShockWaveTemplate() {
  static const platform::Template& t = registered(battle_axe_settings::kShockWaveTemplate, buildWave);
  return t;
}
const platform::Template& battleAxeGustTemplate() {
  static const platform::Template& t = registered(battle_axe_settings::kGustTemplate, buildGust);
  return t;
}

}  // namespace weapons
