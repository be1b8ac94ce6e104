// The lamp's build. Design notes on the tuning:
// - A lantern of 0.7 kg on a short handle, a free hinge at the grip and a handling push of 14 N
//   per unit of stick; the flame is where every power starts.
// - The fire ball leaves at 12 m/s and falls in an arc (half gravity), 12% damage; the laser
//   leaves at 30 m/s flat, 8% damage with a harder knock; the glow flashes 1.3 m round the lamp
//   for half a second, hurting and pushing away. The same power never comes twice in a row.
#include "weapons/lamp/lamp_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/lamp/lamp_abilities.hpp"
#include "weapons/lamp/lamp_cont.hpp"
#include "weapons/lamp/lamp_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kFireDuration = 10, kFireCooldown = 90;     // power 0
constexpr int kGlowDuration = 25, kGlowCooldown = 110;    // power 1
constexpr int kLaserDuration = 10, kLaserCooldown = 80;   // power 2
constexpr float kManiement = 700.0f;
constexpr float kMass = 0.7f;
constexpr float kDamage = 0.06f, kChoc = 2.0f;
constexpr float kFireSpeed = 2.4f;    // LampAbilities.fireSpeed: 12 m/s for 0.2 kg
constexpr float kLaserSpeed = 3.0f;   // LampAbilities.laserSpeed: 30 m/s for 0.1 kg
constexpr float kFireMass = 0.2f, kFireRadius = 0.25f, kFireDamage = 0.12f;
constexpr float kLaserMass = 0.1f, kLaserDamage = 0.08f;
constexpr int kShotLife = 100;        // DestroyInTime: 2 s
constexpr float kAfterHit = 0.04f;    // DestroyOnHit.TimeDestroy, seconds
constexpr float kGlowRadius = 1.3f, kGlowDamage = 0.06f, kGlowPush = 400.0f;

// ---- Shape, in the lamp's frame: the grip at the origin, the lantern above it.
constexpr float kFlameY = 1.05f;

const Color kBrass{0.75f, 0.6f, 0.25f, 1.0f};
const Color kGlass{0.95f, 0.95f, 0.8f, 0.5f};
const Color kFireColour{1.0f, 0.45f, 0.1f, 1.0f};
const Color kLaserColour{1.0f, 0.15f, 0.5f, 1.0f};

constexpr std::string_view kFlameObject = "Flame";
constexpr int kOrderLamp = 6, kOrderGlass = 7, kOrderFlame = 8, kOrderShot = 9;

const core::WeaponData& lampData() {
  static const core::WeaponData data{{kFireDuration, kGlowDuration, kLaserDuration},
                                     {kFireCooldown, kGlowCooldown, kLaserCooldown},
                                     {Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}}};
  return data;
}

// The flame by ready power: fire orange, glow pale yellow, laser pink.
const core::ColorSheme& powerColours() {
  static const core::ColorSheme colours{{kFireColour, Color{1.0f, 1.0f, 0.6f, 1.0f}, kLaserColour}};
  return colours;
}

const core::ParticleConteneur& effectList() {
  static const core::ParticleConteneur list{{&lampFireTemplate(), &lampGlowTemplate(), &lampLaserTemplate()}};
  return list;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

void buildLamp(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(1.5f);
  auto* collider = root.addComponent<platform::BoxCollider>();
  collider->setSize({0.55f, 0.9f});
  collider->setOffset({0.0f, kFlameY});

  addSprite(root, platform::SpriteShape::RoundedRectangle, {0.1f, 0.6f}, kBrass, kOrderLamp, {0.0f, 0.3f});
  addSprite(root, platform::SpriteShape::RoundedRectangle, {0.6f, 0.1f}, kBrass, kOrderLamp, {0.0f, kFlameY - 0.45f});
  addSprite(root, platform::SpriteShape::RoundedRectangle, {0.5f, 0.75f}, kGlass, kOrderGlass, {0.0f, kFlameY});
  addSprite(root, platform::SpriteShape::Polygon, {}, kBrass, kOrderLamp)->points = {
      {-0.32f, kFlameY + 0.38f}, {0.32f, kFlameY + 0.38f}, {0.0f, kFlameY + 0.62f}};
  platform::SceneObject* flame = world.createObject(std::string(kFlameObject), &root);
  flame->transform().setLocalPosition({0.0f, kFlameY, 0.0f});
  auto* indicator = addSprite(*flame, platform::SpriteShape::Capsule, {0.18f, 0.32f}, kFireColour, kOrderFlame);

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  auto* hit = kit::addHit(root, kDamage, kChoc);

  auto* power = flame->addComponent<LampAbilities>();
  power->arme = &root;
  power->rb = body;
  power->abilities = {clip("lampFire", 0.3f, 0.5f, 1.0f / 150.0f, 1.0f / 60.0f),
                      clip("lampGlow", 0.5f, 0.4f, 1.0f / 600.0f, 1.0f / 900.0f),
                      clip("lampLaser", 0.2f, 0.4f, 1.0f / 1500.0f, 1.0f / 500.0f)};
  power->ListPrefabEffect = &effectList();
  power->fireSpeed = kFireSpeed;
  power->laserSpeed = kLaserSpeed;
  power->setEnabled(false);

  auto* controller = root.addComponent<LampCont>();
  controller->colSch = &powerColours();
  controller->hj = hinge;
  controller->weapData = &lampData();
  controller->Abilities = power;
  controller->sp = indicator;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  root.setActive(false);
}

// A projectile: body, collider, look, hit component, link, lifetime and end on a hit.
void buildShot(platform::SceneObject& root, float mass, float gravity, Vec2 size, Color colour, float damage,
               float choc) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(mass);
  body->setGravityScale(gravity);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize(size);
  addSprite(root, platform::SpriteShape::Capsule, size, colour, kOrderShot);
  auto* hit = kit::addHit(root, damage, {choc * 0.5f, choc, choc, choc});
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  root.addComponent<core::AdaptCollision>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kShotLife;
  root.addComponent<DestroyOnHit>()->TimeDestroy = kAfterHit;
}

void buildFire(platform::SceneObject& root) {
  buildShot(root, kFireMass, 0.5f, {kFireRadius * 2.0f, kFireRadius * 2.0f}, kFireColour, kFireDamage, 2.5f);
}

void buildLaser(platform::SceneObject& root) {
  // A long bolt along the flame's up, which it keeps when it leaves.
  buildShot(root, kLaserMass, 0.0f, {0.12f, 0.7f}, kLaserColour, kLaserDamage, 3.5f);
}

void buildGlow(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* circle = root.addComponent<platform::CircleCollider>();
  circle->setRadius(kGlowRadius);
  circle->setTrigger(true);
  addSprite(root, platform::SpriteShape::Circle, {kGlowRadius * 2.0f, kGlowRadius * 2.0f}, Color{1.0f, 1.0f, 0.7f, 0.35f},
            kOrderShot);
  auto* area = root.addComponent<core::ColisionAera>();
  area->DAMAGE = kGlowDamage;
  area->ContactRed = true;  // authored for a team-0 owner: the link turns it to the owner's enemies
  area->RemoveCollider = true;
  area->DefaultTime = kGlowDuration + 10;
  auto* push = root.addComponent<platform::PointEffector>();
  push->setForceMagnitude(kGlowPush);
  push->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                        core::layers::bit(core::layers::kBody[3]));
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kGlowDuration;
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colAera.push_back(area->ref<core::ColisionAera>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
}

}  // namespace

const platform::Template& lampTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lamp_settings::kLampTemplate), buildLamp);
  return *t;
}

const platform::Template& lampFireTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lamp_settings::kLampFireTemplate), buildFire);
  return *t;
}

const platform::Template& lampGlowTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lamp_settings::kLampGlowTemplate), buildGlow);
  return *t;
}

const platform::Template& lampLaserTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lamp_settings::kLampLaserTemplate), buildLaser);
  return *t;
}

}  // namespace weapons
