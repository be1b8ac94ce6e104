// The double axe's scene values. Design notes on the tuning:
// - A 1.8 m handle on a limited hinge (+-70 degrees) at the hand, a double-bitted head on a stiff
//   hinge at its end; the handling force pushes the head, so the head leads the stick.
// - The throw flies at about 20 m/s at a full pull and homes back from 0.5 s; the head's touch on
//   the way out raises a shock wave (a 1.3 m ring that hits hard) once per throw.
// - The gust is a 9 m by 4 m field along the aim that pushes the other teams' bodies.
#include "weapons/double_axe/double_axe_rig.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/input/joystick.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/polygon_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/double_axe/double_axe.hpp"
#include "weapons/double_axe/mache_elec.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;
using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps)
constexpr float kManiment = 380.0f;
constexpr float kHeadMass = 0.3f, kHandleMass = 0.12f;
constexpr float kAngularDrag = 1.0f;
constexpr float kHandleLength = 1.8f;
constexpr float kArmLimit = 70.0f, kBladeLimit = 8.0f;  // degrees
constexpr float kWaveRadius = 1.3f, kWaveDamage = 0.08f, kWaveChoc = 14.0f;
constexpr int kWaveShow = 15, kPunchShow = 12, kGustShow = 250;
constexpr float kGustLength = 9.0f, kGustHeight = 4.0f;

const Color kSteel{0.75f, 0.77f, 0.83f, 1.0f};
const Color kWood{0.42f, 0.26f, 0.12f, 1.0f};
const Color kElectric{0.55f, 0.85f, 1.0f, 0.7f};
const Color kGustColour{0.85f, 1.0f, 0.9f, 0.18f};
const Color kPunchColour{1.0f, 0.35f, 0.9f, 0.8f};

constexpr int kOrderHandle = 6, kOrderHead = 7, kOrderIndic = 8, kOrderEffect = 9;

platform::SceneObject* child(platform::World& world, std::string_view name, platform::SceneObject* parent, Vec2 at) {
  platform::SceneObject* o = world.createObject(std::string(name), parent);
  o->transform().setLocalPosition({at.x, at.y, 0.0f});
  return o;
}

core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, float push) {
  return kit::addHit(o, damage, {push * 0.5f, push, push, push});
}

platform::AudioClipRef clip(std::string_view name, float length, float from, float to) {
  return kit::sweepClip(name, length, 0.5f, from, to);
}

}  // namespace

DoubleAxe* rigDoubleAxe(core::PlayerDirection& owner, int team, platform::Joystick* rightStick) {
  namespace s = core::settings;
  platform::World& world = owner.world();
  platform::RigidBody* hand = owner.mainsR.empty() ? nullptr : owner.mainsR[0];
  const Vec2 at = hand ? hand->position() : owner.transform().position().xy();
  const int layer = core::layers::kWeapon[static_cast<size_t>(core::layers::validTeam(team) ? team : 0)];
  platform::SceneObject* holder = child(world, "DoubleAxe", &owner.object(), {});

  // The handle: down from the hand.
  platform::SceneObject* handle = child(world, "Handle", holder, {});
  handle->transform().setPosition({at.x, at.y, 0.0f});
  handle->transform().setRotation(180.0f);
  handle->tag = std::string(s::kTagWeaponPart);
  handle->setLayer(layer);
  auto* handleBody = handle->addComponent<platform::RigidBody>();
  handleBody->setMass(kHandleMass);
  handleBody->setAngularDrag(kAngularDrag);
  auto* handleCollider = handle->addComponent<platform::CapsuleCollider>();
  handleCollider->setSize({0.14f, kHandleLength});
  handleCollider->setOffset({0.0f, kHandleLength * 0.5f});
  core::CollisionWeapon* handleHit = addHit(*handle, DoubleAxe::kHandleDamage, 1.5f);
  handle->addComponent<core::teleportable>();
  addSprite(*handle, platform::SpriteShape::RoundedRectangle, {0.12f, kHandleLength}, kWood, kOrderHandle,
            {0.0f, kHandleLength * 0.5f})
      ->cornerRadius = 0.05f;
  auto* arm = handle->addComponent<platform::HingeJoint>();
  arm->setAnchor({0.0f, 0.0f});
  arm->setLimits(-kArmLimit, kArmLimit);
  arm->setUseLimits(true);
  arm->setConnectedBody(hand);

  // The head: two bits back to back at the handle's far end.
  platform::SceneObject* blade = child(world, "Blade", holder, {});
  blade->transform().setPosition({at.x, at.y - kHandleLength, 0.0f});
  blade->tag = std::string(s::kTagWeaponPart);
  blade->setLayer(layer);
  auto* head = blade->addComponent<platform::RigidBody>();
  head->setMass(kHeadMass);
  head->setAngularDrag(kAngularDrag);
  auto* headCollider = blade->addComponent<platform::BoxCollider>();
  headCollider->setSize({1.6f, 0.8f});
  core::CollisionWeapon* bladeHit = addHit(*blade, DoubleAxe::kBladeDamage, 3.0f);
  blade->addComponent<core::teleportable>();
  for (float side : {1.0f, -1.0f})
    addSprite(*blade, platform::SpriteShape::Polygon, {}, kSteel, kOrderHead)->points = {
        {side * 0.15f, 0.2f}, {side * 0.75f, 0.55f}, {side * 0.85f, 0.0f}, {side * 0.75f, -0.55f}, {side * 0.15f, -0.2f}};
  auto* indicator = addSprite(*blade, platform::SpriteShape::Circle, {0.3f, 0.3f}, DoubleAxe::powerColour(-1),
                              kOrderIndic);
  auto* bladeJoint = blade->addComponent<platform::HingeJoint>();
  bladeJoint->setConnectedBody(handleBody);
  bladeJoint->setLimits(-kBladeLimit, kBladeLimit);
  bladeJoint->setUseLimits(true);

  // The shock wave's hit area, on the head's body, switched off until a throw's first touch.
  platform::SceneObject* waveArea = child(world, "ShockArea", blade, {});
  waveArea->setLayer(layer);
  waveArea->tag = std::string(s::kTagWeaponPart);
  auto* waveCollider = waveArea->addComponent<platform::CircleCollider>();
  waveCollider->setRadius(kWaveRadius);
  waveCollider->setEnabled(false);
  addHit(*waveArea, kWaveDamage, kWaveChoc);

  // Detached at the start: the wave's picture, the gust, the rage flash.
  platform::SceneObject* wave = child(world, "ShockWave", holder, {});
  addSprite(*wave, platform::SpriteShape::Circle, {kWaveRadius * 2.0f, kWaveRadius * 2.0f}, kElectric, kOrderEffect);
  wave->addComponent<core::DestroyInTime>()->timeToDesactive = kWaveShow;
  wave->setActive(false);

  platform::SceneObject* vent = child(world, "Gust", holder, {});
  auto* ventBody = vent->addComponent<platform::RigidBody>();
  ventBody->setBodyType(platform::BodyType::Static);
  auto* field = vent->addComponent<platform::BoxCollider>();
  field->setSize({kGustHeight, kGustLength});
  field->setOffset({0.0f, -kGustLength * 0.5f});  // along the aim: the gust's own -y
  field->setTrigger(true);
  auto* effector = vent->addComponent<platform::AreaEffector>();
  effector->setForceAngle(90.0f);  // its own +y; a negative magnitude blows along the aim
  uint32_t enemies = 0;
  for (int t = 0; t < core::layers::kTeams; ++t)
    if (t != team) enemies |= core::layers::bit(core::layers::kBody[static_cast<size_t>(t)]);
  effector->setColliderMask(enemies);
  addSprite(*vent, platform::SpriteShape::Rectangle, {kGustHeight, kGustLength}, kGustColour, kOrderEffect,
            {0.0f, -kGustLength * 0.5f});
  vent->addComponent<core::DestroyInTime>()->timeToDesactive = kGustShow;
  vent->setActive(false);

  platform::SceneObject* punch = child(world, "RageFlash", holder, {});
  addSprite(*punch, platform::SpriteShape::Circle, {1.6f, 1.6f}, kPunchColour, kOrderEffect);
  punch->addComponent<core::DestroyInTime>()->timeToDesactive = kPunchShow;
  punch->setActive(false);

  auto* axe = blade->addComponent<DoubleAxe>();
  axe->rbSword = head;
  axe->rightJoystick = rightStick ? rightStick->ref<platform::Joystick>() : platform::Ref<platform::Joystick>();
  axe->maniment = kManiment;
  axe->DirPlayer = owner.ref<core::PlayerDirection>();
  axe->PowerAbility = clip("doubleAxeThrow", 0.3f, 1.0f / 300.0f, 1.0f / 500.0f);
  axe->PowerPunch = clip("doubleAxeRage", 0.2f, 1.0f / 160.0f, 1.0f / 60.0f);
  axe->PowerWind = clip("doubleAxeWind", 0.5f, 1.0f / 250.0f, 1.0f / 120.0f);
  axe->bras = hand ? &hand->transform() : nullptr;
  axe->IndicColor = indicator;
  axe->jointArme = arm;
  axe->jointLame = bladeJoint;
  axe->Manche = handle;
  axe->electricChocWave = waveCollider;
  axe->ElectricWaveEffect = wave;
  axe->manche = handleBody;
  axe->Vent = vent;
  axe->WindParam = effector;
  axe->axePunch = punch;
  axe->ob = {&wave->transform(), &vent->transform(), &punch->transform()};
  handle->addComponent<macheElec>()->axe = axe;
  (void)bladeHit;
  (void)handleHit;
  return axe;
}

}  // namespace weapons
