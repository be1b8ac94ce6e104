// The shield's build. Design notes on the tuning:
// - A 1 m by 1.4 m shield held at its back, a little above the grip; light (0.1 kg, the mass it
//   has after every catch anyway) so the hand carries it, with a handling push that lets it lead
//   the hand towards the stick.
// - The wall grows it 2.2 times (2.2 m by 3.1 m), locks the arm and pelvis against turning and
//   drives it at 12 m/s for 1 s (the owner holds it back to some 2 m): it shoves an enemy away. 3 s to come again.
// - The throw flings it at 16 m/s as a 1 kg disc: it travels some 12 m in its second out, then
//   the pull (20 N per metre) brings it back within 3.9 m of the hand and it snaps home.
// - The bash is a quick small wall: 1.4 times the size, 25 m/s for 0.3 s, a cooldown of 1.4 s.
// - The shield itself hits softly but knocks hard: it pushes, the sword cuts.
#include "weapons/shield/shield_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"
#include "weapons/shield/shield_cont.hpp"
#include "weapons/shield/shield_grow.hpp"
#include "weapons/shield/shield_launch.hpp"
#include "weapons/shield/shield_settings.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kWallDuration = 50, kWallCooldown = 150;    // power 0: the wall
constexpr int kThrowDuration = 120, kThrowCooldown = 130;  // power 1: the throw
constexpr int kBashDuration = 15, kBashCooldown = 70;      // power 2: the bash
constexpr float kManiement = 600.0f;        // ShieldCont.maniement: 12 N per unit of stick
constexpr float kMass = 0.1f;
constexpr float kAngularDrag = 3.0f;
constexpr float kWallRatio = 2.2f, kWallSpeed = 12.0f;      // ShieldGrow of the wall
constexpr float kBashRatio = 1.4f, kBashSpeed = 25.0f;     // ShieldGrow of the bash
constexpr float kThrowImpulse = 16.0f;      // ShieldLaunch.speedLaunch, N s per unit of aim
constexpr float kFlightMass = 1.0f;         // ShieldLaunch.newMass
constexpr float kDamage = 0.06f;
constexpr float kChocWeapon = 3.0f, kChocHead = 3.5f, kChocMember = 3.5f, kChocSmallMember = 3.0f;

// ---- Shape, in the shield's frame: the grip at the origin, the shield's centre above it.
constexpr Vec2 kSize{1.0f, 1.4f};
constexpr float kCentreY = 0.25f;
constexpr float kRim = 0.08f;
constexpr float kBossSize = 0.3f;

const Color kRimColour{0.55f, 0.58f, 0.62f, 1.0f};
const Color kBossColour{0.85f, 0.7f, 0.3f, 1.0f};

constexpr std::string_view kFaceObject = "Face";
constexpr int kOrderRim = 6, kOrderFace = 7, kOrderBoss = 8;

const core::WeaponData& shieldData() {
  static const core::WeaponData data{{kWallDuration, kThrowDuration, kBashDuration},
                                     {kWallCooldown, kThrowCooldown, kBashCooldown},
                                     {Color{1, 1, 1, 1}, Color{1, 1, 1, 1}, Color{1, 1, 1, 1}}};
  return data;
}

// The face's colour by ready power: wall blue, throw orange, bash red.
const core::ColorSheme& powerColours() {
  static const core::ColorSheme colours{
      {Color{0.25f, 0.55f, 1.0f, 1.0f}, Color{1.0f, 0.6f, 0.15f, 1.0f}, Color{0.95f, 0.2f, 0.2f, 1.0f}}};
  return colours;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

// Every part of the shield is drawn about the shield's centre.
platform::Sprite* addSprite(platform::SceneObject& o, platform::SpriteShape shape, Vec2 size, Color color, int order) {
  return kit::addSprite(o, shape, size, color, order, {0.0f, kCentreY});
}

ShieldGrow* addGrow(platform::SceneObject& root, ShieldCont* controller, platform::RigidBody* body, float ratio,
                    float speed, const platform::AudioClipRef& sound) {
  auto* grow = root.addComponent<ShieldGrow>();
  grow->shield = controller;
  grow->rbshield = body;
  grow->ExpandRatio = ratio;
  grow->speedDash = speed;
  grow->grow = sound;
  grow->setEnabled(false);
  return grow;
}

void buildShield(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::BoxCollider>();
  collider->setSize(kSize);
  collider->setOffset({0.0f, kCentreY});

  auto* rim = addSprite(root, platform::SpriteShape::RoundedRectangle, kSize, kRimColour, kOrderRim);
  rim->cornerRadius = 0.3f;
  platform::SceneObject* faceObject = world.createObject(std::string(kFaceObject), &root);
  auto* face = addSprite(*faceObject, platform::SpriteShape::RoundedRectangle, kSize - Vec2{kRim, kRim} * 2.0f,
                         powerColours().Colors[0], kOrderFace);
  face->cornerRadius = 0.25f;
  addSprite(root, platform::SpriteShape::Circle, {kBossSize, kBossSize}, kBossColour, kOrderBoss);

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* telep = root.addComponent<core::teleportable>();
  telep->setEnabled(false);

  auto* controller = root.addComponent<ShieldCont>();
  ShieldGrow* wall = addGrow(root, controller, body, kWallRatio, kWallSpeed,
                             clip("shieldGrow", 0.4f, 0.5f, 1.0f / 120.0f, 1.0f / 60.0f));
  auto* launch = root.addComponent<ShieldLaunch>();
  launch->shield = controller;
  launch->rbshield = body;
  launch->speedLaunch = kThrowImpulse;
  launch->newMass = kFlightMass;
  launch->telep = telep;
  launch->Launch = dashWhoosh();
  launch->setEnabled(false);
  ShieldGrow* bash = addGrow(root, controller, body, kBashRatio, kBashSpeed,
                             clip("shieldBash", 0.15f, 0.5f, 1.0f / 300.0f, 1.0f / 100.0f));

  controller->colSch = &powerColours();
  controller->hj = hinge;
  controller->weapData = &shieldData();
  controller->Abilities = {wall, launch, bash};
  controller->sp = face;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

}  // namespace

const platform::Template& shieldTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(shield_settings::kShieldTemplate), buildShield);
  return *t;
}

}  // namespace weapons
