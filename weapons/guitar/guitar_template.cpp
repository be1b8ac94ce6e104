// The guitar's build. Design notes on the tuning:
// - Held by the neck like a club: 0.9 kg with its weight in the body, 1.9 m long, a free hinge at
//   the grip and a handling push of 14 N per unit of stick.
// - The chord (power 0) rings round the guitar's body for 0.4 s: 1.4 m, 10% damage and a strong
//   push; the guitar cannot turn for the 79 steps of the power, so the ring rides a steady arm.
// - The rise (power 1) is a column that lifts enemies (250 N up) and follows the guitar for 1 s.
// - The drone (power 2) stays where it was struck for 3 s and hurts anyone inside every 0.24 s.
// - After a rise the next is a chord twice as often as a drone; a drone is never followed by a
//   drone, so the guitar keeps changing tune.
#include "weapons/guitar/guitar_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/guitar/guitar_settings.hpp"
#include "weapons/guitar/guitare_abilities.hpp"
#include "weapons/guitar/guitare_cont.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kChordDuration = 85, kChordCooldown = 120;  // power 0: at least the 79-step lock
constexpr int kRiseDuration = 50, kRiseCooldown = 110;    // power 1
constexpr int kDroneDuration = 20, kDroneCooldown = 140;  // power 2
constexpr float kManiement = 700.0f;
constexpr float kMass = 0.9f;
constexpr float kDamage = 0.1f;
constexpr float kChoc = 3.0f;
constexpr float kChordRadius = 1.4f, kChordDamage = 0.1f, kChordPush = 320.0f;
constexpr int kChordSteps = 20;
constexpr float kRiseRadius = 1.2f, kRiseDamage = 0.04f, kRiseLift = 250.0f;
constexpr int kRiseSteps = kRiseDuration + 5;
constexpr float kDroneRadius = 1.6f, kDroneDamage = 0.03f;
constexpr int kDroneRehit = 12, kDroneSteps = 150;

// ---- Shape, in the guitar's frame: the grip on the neck at the origin, the body along +y.
constexpr float kNeckLength = 1.1f, kNeckWidth = 0.14f;
constexpr float kBodyY = 1.5f;

const Color kWood{0.75f, 0.3f, 0.12f, 1.0f};
const Color kNeck{0.35f, 0.2f, 0.1f, 1.0f};
const Color kHole{0.1f, 0.06f, 0.04f, 1.0f};

constexpr std::string_view kSpawnObject = "SpawnPoint";
constexpr std::string_view kHoleObject = "SoundHole";
constexpr int kOrderBody = 6, kOrderNeck = 7, kOrderHole = 8, kOrderEffect = 10;

const core::WeaponData& guitarData() {
  static const core::WeaponData data{{kChordDuration, kRiseDuration, kDroneDuration},
                                     {kChordCooldown, kRiseCooldown, kDroneCooldown},
                                     {Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}}};
  return data;
}

// The indicator by ready power: chord red, rise green, drone violet.
const core::ColorSheme& powerColours() {
  static const core::ColorSheme colours{
      {Color{1.0f, 0.25f, 0.2f, 1.0f}, Color{0.3f, 1.0f, 0.4f, 1.0f}, Color{0.7f, 0.35f, 1.0f, 1.0f}}};
  return colours;
}

const core::ParticleConteneur& effectList() {
  static const core::ParticleConteneur list{{&guitarChordTemplate(), &guitarRiseTemplate(), &guitarDroneTemplate()}};
  return list;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd,
                            platform::Vec3 vibrato = {}) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd, vibrato);
}

uint32_t enemyBodies() {
  return core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
         core::layers::bit(core::layers::kBody[3]);
}

// A damage circle with its look; the link turns it to the owner's enemies.
core::ColisionAera* addArea(platform::SceneObject& root, float radius, float damage, int rehit, Color look) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* circle = root.addComponent<platform::CircleCollider>();
  circle->setRadius(radius);
  circle->setTrigger(true);
  addSprite(root, platform::SpriteShape::Circle, {radius * 2.0f, radius * 2.0f}, look, kOrderEffect);
  auto* area = root.addComponent<core::ColisionAera>();
  area->DAMAGE = damage;
  area->ContactRed = true;  // authored for a team-0 owner
  area->RemoveCollider = true;
  area->DefaultTime = rehit;
  return area;
}

core::Effect* addLink(platform::SceneObject& root, core::ColisionAera* area, int life) {
  root.addComponent<core::DestroyInTime>()->timeToDesactive = life;
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colAera.push_back(area->ref<core::ColisionAera>());
  return link;
}

void buildGuitar(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(1.5f);
  auto* collider = root.addComponent<platform::BoxCollider>();
  collider->setSize({0.8f, 1.9f});
  collider->setOffset({0.0f, 0.95f});

  addSprite(root, platform::SpriteShape::RoundedRectangle, {kNeckWidth, kNeckLength}, kNeck, kOrderNeck,
            {0.0f, kNeckLength * 0.5f - 0.1f});
  addSprite(root, platform::SpriteShape::Circle, {0.8f, 0.8f}, kWood, kOrderBody, {0.0f, kBodyY + 0.1f});
  addSprite(root, platform::SpriteShape::Circle, {0.62f, 0.62f}, kWood, kOrderBody, {0.0f, kBodyY - 0.45f});
  platform::SceneObject* hole = world.createObject(std::string(kHoleObject), &root);
  auto* indicator = addSprite(*hole, platform::SpriteShape::Circle, {0.26f, 0.26f}, powerColours().Colors[0],
                              kOrderHole, {0.0f, kBodyY - 0.1f});
  platform::SceneObject* spawn = world.createObject(std::string(kSpawnObject), &root);
  spawn->transform().setLocalPosition({0.0f, kBodyY, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, kChoc);

  auto* power = root.addComponent<GuitareAbilities>();
  power->arme = &root;
  power->rb = body;
  power->SpawnPoint = &spawn->transform();
  power->PowerAbilityATTACK = clip("guitarChord", 0.6f, 0.5f, 1.0f / 330.0f, 1.0f / 320.0f, {0.004f, 6.0f, 0.0f});
  power->PowerAbilityMONTE = clip("guitarRise", 0.5f, 0.45f, 1.0f / 220.0f, 1.0f / 660.0f);
  power->PowerAbilitySTAGNE = clip("guitarDrone", 0.9f, 0.4f, 1.0f / 110.0f, 1.0f / 110.0f, {0.003f, 3.0f, 0.0f});
  power->ListPrefabEffect = &effectList();
  power->setEnabled(false);

  auto* controller = root.addComponent<GuitareCont>();
  controller->colSch = &powerColours();
  controller->hj = hinge;
  controller->weapData = &guitarData();
  controller->Abilities = power;
  controller->sp = indicator;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

void buildChord(platform::SceneObject& root) {
  core::ColisionAera* area = addArea(root, kChordRadius, kChordDamage, kChordSteps + 10, Color{1.0f, 0.4f, 0.3f, 0.35f});
  auto* push = root.addComponent<platform::PointEffector>();
  push->setForceMagnitude(kChordPush);
  push->setColliderMask(enemyBodies());
  addLink(root, area, kChordSteps)->PointEff.push_back(push->ref<platform::PointEffector>());
}

void buildRise(platform::SceneObject& root) {
  root.addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  core::ColisionAera* area = addArea(root, kRiseRadius, kRiseDamage, 20, Color{0.3f, 1.0f, 0.45f, 0.35f});
  auto* lift = root.addComponent<platform::AreaEffector>();
  lift->setForceAngle(90.0f);
  lift->setForceMagnitude(kRiseLift);
  lift->setColliderMask(enemyBodies());
  addLink(root, area, kRiseSteps)->areaEff.push_back(lift->ref<platform::AreaEffector>());
}

void buildDrone(platform::SceneObject& root) {
  // Its own kinematic body: it stays where it was played while the guitar swings on.
  root.addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  core::ColisionAera* area = addArea(root, kDroneRadius, kDroneDamage, kDroneRehit, Color{0.7f, 0.4f, 1.0f, 0.3f});
  addLink(root, area, kDroneSteps);
}

}  // namespace

const platform::Template& guitarTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(guitar_settings::kGuitarTemplate), buildGuitar);
  return *t;
}

const platform::Template& guitarChordTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(guitar_settings::kGuitarChordTemplate), buildChord);
  return *t;
}

const platform::Template& guitarRiseTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(guitar_settings::kGuitarRiseTemplate), buildRise);
  return *t;
}

const platform::Template& guitarDroneTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(guitar_settings::kGuitarDroneTemplate), buildDrone);
  return *t;
}

}  // namespace weapons
