// The circular saw's build. Design notes on the tuning:
// - A 1.3 m handle on a free hinge at the hand, the blade (0.63 m radius) at its top on a motor
//   that turns at 1000 degrees/s with up to 300 N m, its sense following the stick. The handling
//   force pushes the hand, the handle and the blade (30 N each per unit of stick).
// - The blade's teeth are two crossed boxes that grow with it; its hit component hurts 0.09 a
//   hit, often, since it spins; the handle is a light club.
// - The power lasts 2.4 s (under 130 steps: no handle impulse at its start): the blade grows to a
//   1 m radius on the powered layer, so it bites into the ground, and each bite rides the fighter
//   along the surface towards the aim: a wall-run and a way across gaps. Cooldown 3 s.
#include "weapons/circular_saw/circular_saw_template.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/circular_saw/circular_saw_cont.hpp"
#include "weapons/circular_saw/circular_saw_grow.hpp"
#include "weapons/circular_saw/circular_saw_settings.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addHit;

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 150;          // WeaponData.Cooldown[0]: 3 s
constexpr int kDuration = 120;          // WeaponData.ActiveDuration[0]: 2.4 s
constexpr float kManiement = 1500.0f;   // CircularSawCont.maniment: 30 N a body per unit of stick
constexpr float kBladeMass = 0.6f, kHandleMass = 0.4f;
constexpr float kMotorTorque = 300.0f;  // hjRot's maximum, N m
constexpr float kBladeDamage = 0.09f, kHandleDamage = 0.04f;
constexpr float kChocBlade = 2.5f, kChocHandle = 1.5f;

// ---- Shape: the blade's centre at the weapon's origin, the handle's grip 1.3 m below it.
constexpr float kRadius = CircularSawGrow::kRestRadius;
constexpr float kTeethLength = 1.45f, kTeethWidth = 0.18f;
constexpr float kHandleLength = 1.3f, kHandleWidth = 0.16f;
constexpr Vec2 kGrip{0.0f, -kHandleLength};
constexpr int kTeeth = 12;

const Color kSteel{0.82f, 0.85f, 0.9f, 1.0f};
const Color kHub{0.3f, 0.32f, 0.36f, 1.0f};
const Color kHandle{0.0f, 1.0f, 1.0f, 1.0f};

constexpr std::string_view kTeethObject = "Teeth";
constexpr std::string_view kHandleObject = "Handle";
constexpr std::string_view kClipGrow = "sawGrow";

constexpr int kOrderHandle = 6, kOrderBlade = 7, kOrderHub = 8;

const core::WeaponData& sawData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {Color{1.0f, 1.0f, 1.0f, 1.0f}}};
  return data;
}

void buildSaw(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* blade = root.addComponent<platform::RigidBody>();
  blade->setMass(kBladeMass);
  root.addComponent<platform::CircleCollider>()->setRadius(kRadius);
  auto* controller = root.addComponent<CircularSawCont>();
  for (int i = 0; i < 2; ++i) {
    platform::SceneObject* teeth = world.createObject(std::string(kTeethObject), &root);
    teeth->tag = std::string(core::settings::kTagWeaponPart);
    teeth->setLayer(core::layers::kWeapon[0]);
    auto* box = teeth->addComponent<platform::BoxCollider>();
    box->setSize(i == 0 ? Vec2{kTeethLength, kTeethWidth} : Vec2{kTeethWidth, kTeethLength});
    controller->scie.push_back(box);
  }
  // The blade's picture: a toothed ring and its hub; sp is mirrored by the stick.
  auto* bladeSprite = addSprite(root, platform::SpriteShape::Polygon, {}, kSteel, kOrderBlade);
  for (int i = 0; i < kTeeth * 2; ++i) {
    const float a = static_cast<float>(i) * platform::kPi / static_cast<float>(kTeeth);
    const float r = (i % 2 == 0) ? kRadius * 1.12f : kRadius * 0.88f;
    const float lean = (i % 2 == 0) ? 0.12f : 0.0f;  // teeth lean one way: the mirror shows the sense
    bladeSprite->points.push_back({r * std::cos(a + lean), r * std::sin(a + lean)});
  }
  addSprite(root, platform::SpriteShape::Circle, {kRadius * 0.5f, kRadius * 0.5f}, kHub, kOrderHub);

  platform::SceneObject* handle = world.createObject(std::string(kHandleObject), &root);
  handle->tag = std::string(core::settings::kTagWeaponPart);
  handle->setLayer(core::layers::kWeapon[0]);
  handle->transform().setLocalPosition({kGrip.x, kGrip.y, 0.0f});
  auto* handleBody = handle->addComponent<platform::RigidBody>();
  handleBody->setMass(kHandleMass);
  auto* handleCollider = handle->addComponent<platform::CapsuleCollider>();
  handleCollider->setSize({kHandleWidth, kHandleLength});
  handleCollider->setOffset({0.0f, kHandleLength * 0.5f});
  auto* handleSprite = addSprite(*handle, platform::SpriteShape::RoundedRectangle, {kHandleWidth, kHandleLength},
                                 kHandle, kOrderHandle, {0.0f, kHandleLength * 0.5f});
  handleSprite->cornerRadius = kHandleWidth * 0.4f;
  auto* grip = handle->addComponent<platform::HingeJoint>();
  grip->setAnchor({0.0f, 0.0f});
  auto* handleHit = addHit(*handle, kHandleDamage, kChocHandle);

  auto* motor = root.addComponent<platform::HingeJoint>();
  motor->setAnchor({0.0f, 0.0f});
  motor->setConnectedBody(handleBody);
  motor->setUseMotor(true);
  motor->setMaxMotorTorque(kMotorTorque);
  motor->setMotorSpeed(CircularSawCont::kMotorSpeed);

  auto* bladeHit = addHit(root, kBladeDamage, kChocBlade);

  auto* growPower = root.addComponent<CircularSawGrow>();
  growPower->saw = controller;
  growPower->grow = kit::sweepClip(kClipGrow, 0.5f, 0.5f, 1.0f / 500.0f, 1.0f / 1400.0f);
  growPower->setEnabled(false);

  controller->hj = grip;
  controller->hjRot = motor;
  controller->weapData = &sawData();
  controller->DashAttack = growPower;
  controller->sp = bladeSprite;
  controller->spManche = handleSprite;
  controller->colWeap = bladeHit;
  controller->colWeap2 = handleHit;
  controller->Rb = blade;
  controller->rbManche = handleBody;
  controller->gripOffset = kGrip;
  controller->maniement = kManiement;

  root.setActive(false);
}

}  // namespace

const platform::Template& circularSawTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(circular_saw_settings::kCircularSawTemplate), buildSaw);
  return *t;
}

}  // namespace weapons
