// The grappling hook's build. Design notes on the tuning:
// - The launcher is a short barrel held at its grip (the object's origin) by a fixed joint; the
//   hook rests on its muzzle and starts from the grip, along the aim.
// - The hook leaves at 30 m/s (shootForce 2.5 x 1.2 on 0.1 kg) under double gravity: about 20 m of
//   reach before it would miss after 60 steps. Once it holds, the hand is drawn at up to 15 m/s
//   (speed -5 x the clamp 3), which swings the whole fighter after it.
// - The cooldown of 3 s only matters while the hook is out: every stowing makes it ready at once.
#include "weapons/grappling_hook/grappling_hook_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/grappling_hook/grappin_cont.hpp"
#include "weapons/grappling_hook/grappin_shot.hpp"
#include "weapons/grappling_hook/grappling_hook_settings.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 150;        // WeaponData.Cooldown[0]
constexpr int kDuration = 1;          // WeaponData.ActiveDuration[0]: the hook keeps its own time
constexpr float kPullSpeed = -5.0f;   // GrappinShot.speed: towards the hook
constexpr float kShootForce = 2.5f;   // GrappinShot.shootForce
constexpr float kLauncherMass = 0.5f;
constexpr float kLauncherDamage = 0.04f;
constexpr float kHookDamage = 0.06f;

// ---- Shape, in the launcher's own frame: the grip at the origin, the barrel along +x.
constexpr float kBarrelLength = 0.9f, kBarrelHeight = 0.22f, kBarrelStart = -0.1f;
constexpr float kGripWidth = 0.14f, kGripLength = 0.36f;
constexpr float kMuzzleX = 0.85f;
constexpr float kHookRadius = 0.2f;
constexpr float kRopeWidth = 0.04f;

const Color kMetal{0.38f, 0.4f, 0.46f, 1.0f};
const Color kGrip{0.2f, 0.2f, 0.22f, 1.0f};
const Color kHookColour{0.78f, 0.8f, 0.86f, 1.0f};
const Color kRope{0.72f, 0.6f, 0.42f, 1.0f};
const Color kReady{0.9f, 0.85f, 0.3f, 1.0f};

constexpr std::string_view kHookObject = "Hook";
constexpr std::string_view kRopeObject = "Rope";
constexpr std::string_view kBaseObject = "RopeBase";
constexpr std::string_view kRestObject = "HookRest";
constexpr std::string_view kGripObject = "Grip";
constexpr std::string_view kClipLaunch = "hookLaunch";
constexpr std::string_view kClipImpact = "hookImpact";

constexpr int kOrderRope = 5, kOrderLauncher = 7, kOrderHook = 8;

const core::WeaponData& hookData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

const platform::AudioClipRef& launchClip() {
  static const platform::AudioClipRef clip = kit::sweepClip(kClipLaunch, 0.2f, 0.45f, 1.0f / 200.0f, 1.0f / 600.0f, {0.02f, 0.4f, 0.0f});
  return clip;
}

const platform::AudioClipRef& impactClip() {
  static const platform::AudioClipRef clip =
      platform::generateClip(std::string(kClipImpact), platform::Curve::linear(0.0f, 0.6f, 0.08f, 0.0f),
                             platform::Curve::constant(1.0f / 900.0f), {}, 22050);
  return clip;
}

// A hook with three prongs, its shaft along +y.
std::vector<Vec2> hookOutline() {
  return {{-0.05f, -0.25f}, {0.05f, -0.25f}, {0.05f, 0.05f}, {0.22f, 0.18f}, {0.16f, 0.25f},
          {0.0f, 0.12f},    {-0.16f, 0.25f}, {-0.22f, 0.18f}, {-0.05f, 0.05f}};
}

platform::SceneObject* child(platform::SceneObject& parent, std::string_view name, Vec2 at) {
  platform::SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->transform().setLocalPosition({at.x, at.y, 0.0f});
  return o;
}

void buildHook(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kLauncherMass);
  body->setConstraints(platform::Constraints::FreezeRotation);  // InitWeapon frees it
  auto* barrel = root.addComponent<platform::BoxCollider>();
  barrel->setSize({kBarrelLength, kBarrelHeight});
  barrel->setOffset({kBarrelStart + kBarrelLength * 0.5f, 0.0f});
  addSprite(root, platform::SpriteShape::RoundedRectangle, {kBarrelLength, kBarrelHeight}, kMetal, kOrderLauncher,
            {kBarrelStart + kBarrelLength * 0.5f, 0.0f})
      ->cornerRadius = 0.06f;
  platform::SceneObject* grip = child(root, kGripObject, {0.0f, -0.18f});
  addSprite(*grip, platform::SpriteShape::RoundedRectangle, {kGripWidth, kGripLength}, kGrip, kOrderLauncher)
      ->cornerRadius = 0.05f;

  // The resting hook on the muzzle: a collider of the launcher's body and a sprite.
  auto* restCollider = root.addComponent<platform::CircleCollider>();
  restCollider->setRadius(kHookRadius);
  restCollider->setOffset({kMuzzleX + kHookRadius, 0.0f});
  platform::SceneObject* rest = child(root, kRestObject, {kMuzzleX + 0.2f, 0.0f});
  rest->transform().setLocalRotation(-90.0f);
  auto* restSprite = addSprite(*rest, platform::SpriteShape::Polygon, {}, kHookColour, kOrderHook);
  restSprite->points = hookOutline();

  platform::SceneObject* base = child(root, kBaseObject, {kMuzzleX, 0.0f});

  auto* joint = root.addComponent<platform::FixedJoint>();
  joint->setAnchor({0.0f, 0.0f});
  auto* hit = kit::addHit(root, kLauncherDamage, {1.0f, 1.5f, 1.2f, 1.0f});

  // The flying hook: on the powered layer, so that it meets walls; switched off until launched.
  platform::SceneObject* hook = world.createObject(std::string(kHookObject), &root);
  hook->setLayer(core::layers::kPowered[0]);
  auto* hookBody = hook->addComponent<platform::RigidBody>();
  hookBody->setMass(0.1f);
  hookBody->setConstraints(platform::Constraints::FreezeAll);
  auto* hookCollider = hook->addComponent<platform::CircleCollider>();
  hookCollider->setRadius(kHookRadius);
  hookCollider->setEnabled(false);
  auto* hookSprite = addSprite(*hook, platform::SpriteShape::Polygon, {}, kHookColour, kOrderHook);
  hookSprite->points = hookOutline();
  hookSprite->setEnabled(false);
  auto* hookHit = kit::addHit(*hook, kHookDamage, {0.5f, 1.0f, 0.8f, 0.6f});
  auto* link = hook->addComponent<core::Effect>();
  link->GameObjlayer.push_back(hook->ref());
  link->colWeap.push_back(hookHit->ref<core::CollisionWeapon>());

  platform::SceneObject* rope = world.createObject(std::string(kRopeObject), hook);
  auto* line = rope->addComponent<platform::LineRenderer>();
  line->useWorldSpace = true;
  line->setWidth(kRopeWidth);
  line->setColors(kRope, kRope);
  line->sortingOrder = kOrderRope;
  line->setPositionCount(2);
  rope->setActive(false);

  auto* controller = root.addComponent<GrappinCont>();
  auto* shot = hook->addComponent<GrappinShot>();
  shot->grappin = controller;
  shot->rbStaticGrappin = body;
  shot->rbShotGrappin = hookBody;
  shot->BaseGrappin = &base->transform();
  shot->speed = kPullSpeed;
  shot->shootForce = kShootForce;
  shot->colGrabStatic = restCollider;
  shot->spGrabStatic = restSprite;
  shot->colGrabShoot = hookCollider;
  shot->spGrabShoot = hookSprite;
  shot->isGrab = true;
  shot->LaunchGrab = launchClip();
  shot->ImpactGrab = impactClip();
  shot->setEnabled(false);
  hook->setActive(false);

  controller->fj = joint;
  controller->weapData = &hookData();
  controller->LaunchGrappin = shot;
  controller->colWeap = hit;
  controller->colWeaps[0] = hit;
  controller->colWeaps[1] = hookHit;
  controller->Rb = body;

  root.setActive(false);
}

}  // namespace

const platform::Template& grapplingHookTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(grappling_hook_settings::kGrapplingHookTemplate), buildHook);
  return *t;
}

}  // namespace weapons
