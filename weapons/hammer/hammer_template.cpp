// The hammer's build. Design notes on the tuning:
// - A heavy head (2 kg) on a 1.9 m handle: slow to start, hard to stop. The swing assist pushes
//   the head along the stick with 8 N when the hammer already points there and up to 80 N when it
//   points the other way, so it comes round quickly but settles rather than whipping.
// - The layout runs along the head's x axis (handle from the grip at -1.9 to the head at 0), so
//   the spin's force along the head's own y is across the handle: 7500 x 0.02 = 150 N turns the
//   hammer round the hand about twice in the 1 s spin.
// - The spin comes every 3 s; the launch is the fixed 100 N s on the pelvis, so a spin from the
//   ground is also a leap along the aim.
#include "weapons/hammer/hammer_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/hammer/hammer_cont.hpp"
#include "weapons/hammer/hammer_rotation.hpp"
#include "weapons/hammer/hammer_settings.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addHit;

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 150;            // WeaponData.Cooldown[0]: 3 s
constexpr int kSpinDuration = 50;         // WeaponData.ActiveDuration[0]: 1 s
constexpr float kManiement = 400.0f;      // HammerCont.maniement: 8 N aligned, 80 N opposite
constexpr float kRotationSpeed = 7500.0f; // HammerRotation.RotationSpeed
constexpr float kHeadDamage = 0.15f, kHandleDamage = 0.04f;
constexpr float kChocHead = 3.5f, kChocHandle = 1.5f;
constexpr float kHeadMass = 2.0f, kHandleMass = 0.5f;
constexpr float kAngularDrag = 1.0f;

// ---- Shape: the head's frame has the head at the origin; the handle's has the grip at its origin
// and runs along +x to the head.
constexpr float kHandleLength = 1.9f, kHandleWidth = 0.16f;
constexpr float kHeadWidth = 0.6f, kHeadHeight = 1.1f;
constexpr float kBarSpan = 2.0462f;  // the bar's travel in its own frame (1.0231 each side)
constexpr float kBarWidth = 0.07f, kBarSpriteHeight = 1.8012f;
constexpr float kBarCover = 0.7f;    // of the handle

const Color kWood{0.5f, 0.32f, 0.16f, 1.0f};
const Color kIron{0.42f, 0.44f, 0.5f, 1.0f};
const Color kIronEdge{0.62f, 0.64f, 0.7f, 1.0f};
const Color kReady{1.0f, 0.78f, 0.2f, 1.0f};
const Color kSwirl{1.0f, 1.0f, 1.0f, 0.55f};

constexpr std::string_view kHandleObject = "Handle";
constexpr std::string_view kBarFrameObject = "BarFrame";
constexpr std::string_view kBarObject = "Bar";

constexpr int kOrderHandle = 6, kOrderHead = 7, kOrderBar = 8, kOrderSwirl = 5;

const core::WeaponData& hammerData() {
  static const core::WeaponData data{{kSpinDuration}, {kCooldown}, {kReady}};
  return data;
}

const core::ParticleConteneur& spinEffects() {
  static const core::ParticleConteneur list{{&hammerSpinTemplate()}};
  return list;
}

void buildHammer(platform::SceneObject& root) {
  platform::World& world = root.world();
  const std::string tag(core::settings::kTagWeaponPart);
  root.tag = tag;
  root.setLayer(core::layers::kWeapon[0]);

  // The head.
  auto* head = root.addComponent<platform::RigidBody>();
  head->setMass(kHeadMass);
  head->setAngularDrag(kAngularDrag);
  root.addComponent<platform::BoxCollider>()->setSize({kHeadWidth, kHeadHeight});
  addSprite(root, platform::SpriteShape::RoundedRectangle, {kHeadWidth, kHeadHeight}, kIron, kOrderHead)
      ->cornerRadius = 0.08f;
  addSprite(root, platform::SpriteShape::Rectangle, {kHeadWidth, 0.14f}, kIronEdge, kOrderHead + 1,
            {0.0f, kHeadHeight * 0.5f - 0.07f});
  addSprite(root, platform::SpriteShape::Rectangle, {kHeadWidth, 0.14f}, kIronEdge, kOrderHead + 1,
            {0.0f, -kHeadHeight * 0.5f + 0.07f});
  core::CollisionWeapon* headHit = addHit(root, kHeadDamage, kChocHead);

  // The handle: its own body, hung on the hand at the grip and fixed to the head.
  platform::SceneObject* handle = world.createObject(std::string(kHandleObject), &root);
  handle->tag = tag;
  handle->setLayer(core::layers::kWeapon[0]);
  handle->transform().setLocalPosition({-kHandleLength, 0.0f, 0.0f});
  auto* handleBody = handle->addComponent<platform::RigidBody>();
  handleBody->setMass(kHandleMass);
  handleBody->setAngularDrag(kAngularDrag);
  const float shaft = kHandleLength - kHeadWidth * 0.5f;
  auto* handleCollider = handle->addComponent<platform::BoxCollider>();
  handleCollider->setSize({shaft, kHandleWidth});
  handleCollider->setOffset({shaft * 0.5f, 0.0f});
  addSprite(*handle, platform::SpriteShape::RoundedRectangle, {shaft + 0.1f, kHandleWidth}, kWood, kOrderHandle,
            {shaft * 0.5f, 0.0f})
      ->cornerRadius = kHandleWidth * 0.5f;
  core::CollisionWeapon* handleHit = addHit(*handle, kHandleDamage, kChocHandle);

  auto* hinge = handle->addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  hinge->setAutoConnectedAnchor(false);
  hinge->setConnectedAnchor({0.0f, 0.0f});  // the grip in the palm
  auto* fixed = handle->addComponent<platform::FixedJoint>();
  fixed->setAutoConnectedAnchor(false);
  fixed->setConnectedAnchor({-kHandleLength, 0.0f});  // the grip, in the head's frame
  fixed->setConnectedBody(head);

  // The cooldown bar along the handle, turned so that its y runs along the handle.
  platform::SceneObject* barFrame = world.createObject(std::string(kBarFrameObject), handle);
  barFrame->transform().setLocalPosition({shaft * 0.5f, 0.0f, 0.0f});
  barFrame->transform().setLocalRotation(-90.0f);
  const float frameScale = shaft * kBarCover / kBarSpan;
  barFrame->transform().setLocalScale({1.0f, frameScale, 1.0f});
  platform::SceneObject* bar = world.createObject(std::string(kBarObject), barFrame);
  auto* barSprite = addSprite(*bar, platform::SpriteShape::Rectangle, {kBarWidth, kBarSpriteHeight}, kReady, kOrderBar);
  HammerCont::setBarFill(*barSprite, 1.0f);

  auto* controller = root.addComponent<HammerCont>();
  auto* spin = root.addComponent<HammerRotation>();
  spin->hammer = controller;
  spin->rbhammer = head;
  spin->rbmanche = handleBody;
  spin->rotSound = dashWhoosh();
  spin->ListPrefabEffect = &spinEffects();
  spin->RotationSpeed = kRotationSpeed;
  spin->setEnabled(false);

  controller->hj = hinge;
  controller->weapData = &hammerData();
  controller->RotationAttack = spin;
  controller->sp = barSprite;
  controller->colWeap = headHit;
  controller->colWeapHandle = handleHit;
  controller->Rb = head;
  controller->rbManche = handleBody;
  controller->maniement = kManiement;
  controller->gripFromHead = {-kHandleLength, 0.0f};

  root.setActive(false);
}

void buildSwirl(platform::SceneObject& root) {
  auto* ps = root.addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 70.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.15f, 0.3f);
  ps->startSize = platform::MinMaxFloat::between(0.15f, 0.35f);
  ps->startSpeed = platform::MinMaxFloat::between(0.2f, 0.8f);
  ps->startColor = platform::MinMaxColor(kSwirl);
  ps->emitRadius = 0.6f;
  ps->worldSpace = true;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 1.0f, 0.8f}, Color{1.0f, 1.0f, 1.0f, 0.0f});
  ps->sortingOrder = kOrderSwirl;
}

}  // namespace

const platform::Template& hammerTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(hammer_settings::kHammerTemplate), buildHammer);
  return *t;
}

const platform::Template& hammerSpinTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(hammer_settings::kHammerSpinTemplate), buildSwirl);
  return *t;
}

}  // namespace weapons
