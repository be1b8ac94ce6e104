// The portal gun's build. Design notes on the tuning:
// - A 1.2 m gun on a free hinge at its grip; the hand carries it (no handling force).
// - A shot leaves against the aim at 20 m/s under half gravity and opens its portal where it
//   first touches something (or after 1.6 s in the air). Shots alternate, so two firings open a
//   pair; each portal stays open 12 s, a ring 2.2 m across that hurts whoever stands in it while
//   its twin is open too.
// - The cooldown of 1.6 s lets a player open a pair within a few seconds, not spam them.
#include "weapons/portal_gun/portal_gun_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/portal_gun/portal.hpp"
#include "weapons/portal_gun/portal_gun_cont.hpp"
#include "weapons/portal_gun/portal_gun_settings.hpp"
#include "weapons/portal_gun/portal_gun_shot.hpp"
#include "weapons/portal_gun/portal_opener.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 80;            // WeaponData.Cooldown[0]: 1.6 s
constexpr int kDuration = 5;             // WeaponData.ActiveDuration[0]
constexpr float kSpeedBullet = 2.0f;     // PortalGunShot.SpeedBullet: 20 m/s on 0.1 kg, against the aim
constexpr float kShotMass = 0.1f, kShotGravity = 0.5f, kShotRadius = 0.16f;
constexpr int kShotFlight = 80;          // steps before a shot opens where it is
constexpr int kPortalLife = 600;         // Portal.timeToDesactive: 12 s
constexpr float kPortalRadius = 1.1f;
constexpr float kMass = 0.6f, kAngularDrag = 0.8f;
constexpr float kGunDamage = 0.04f;

// ---- Shape, in the gun's own frame: the grip at the origin, the barrel along +y.
constexpr float kBodyLength = 1.0f, kBodyWidth = 0.3f, kBodyStart = 0.1f;
constexpr float kMuzzleY = 1.2f;

const Color kShell{0.92f, 0.93f, 0.95f, 1.0f};
const Color kCore{0.25f, 0.27f, 0.32f, 1.0f};
const Color kReady{0.35f, 0.75f, 1.0f, 1.0f};
const Color kPortalColours[2] = {{0.2f, 0.6f, 1.0f, 0.85f}, {1.0f, 0.55f, 0.1f, 0.85f}};
const Color kClosed{0.55f, 0.55f, 0.6f, 0.9f};

constexpr std::string_view kSpawnObject = "Muzzle";
constexpr std::string_view kShotNames[2] = {"PortalShot0", "PortalShot1"};
constexpr std::string_view kPortalNames[2] = {"Portal0", "Portal1"};
constexpr std::string_view kClosedObject = "Closed";
constexpr std::string_view kLightObject = "Light";

constexpr int kOrderPortal = 2, kOrderClosed = 3, kOrderGun = 6, kOrderLight = 7, kOrderShot = 8;

const core::WeaponData& gunData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

const platform::AudioClipRef& shotClip() {
  static const platform::AudioClipRef c = kit::sweepClip("portalShot", 0.16f, 0.4f, 1.0f / 900.0f, 1.0f / 300.0f, {0.01f, 0.5f, 0.0f});
  return c;
}
const platform::AudioClipRef& sendClip() {
  static const platform::AudioClipRef c = kit::sweepClip("portalSend", 0.25f, 0.4f, 1.0f / 200.0f, 1.0f / 800.0f, {0.02f, 0.6f, 0.0f});
  return c;
}

platform::SceneObject* child(platform::SceneObject& parent, std::string_view name, Vec2 at) {
  platform::SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->transform().setLocalPosition({at.x, at.y, 0.0f});
  return o;
}

platform::RigidBody* buildShot(platform::SceneObject& gun, int i) {
  platform::SceneObject* shot = child(gun, kShotNames[i], {0.0f, kMuzzleY});
  shot->setLayer(core::layers::kPowered[0]);
  auto* body = shot->addComponent<platform::RigidBody>();
  body->setMass(kShotMass);
  body->setGravityScale(kShotGravity);
  shot->addComponent<platform::CircleCollider>()->setRadius(kShotRadius);
  addSprite(*shot, platform::SpriteShape::Circle, {kShotRadius * 2.0f, kShotRadius * 2.0f}, kPortalColours[i],
            kOrderShot);
  auto* opener = shot->addComponent<PortalOpener>();
  opener->flightSteps = kShotFlight;
  shot->setActive(false);
  return body;
}

core::Effect* buildPortal(platform::SceneObject& gun, int i, Portal*& portalOut) {
  platform::SceneObject* o = child(gun, kPortalNames[i], {});
  auto* body = o->addComponent<platform::RigidBody>();
  body->setBodyType(platform::BodyType::Static);
  auto* trigger = o->addComponent<platform::CircleCollider>();
  trigger->setRadius(kPortalRadius);
  trigger->setTrigger(true);
  addSprite(*o, platform::SpriteShape::Circle, {kPortalRadius * 2.0f, kPortalRadius * 2.0f}, kPortalColours[i],
            kOrderPortal);
  platform::SceneObject* closed = child(*o, kClosedObject, {});
  addSprite(*closed, platform::SpriteShape::Circle, {kPortalRadius * 1.6f, kPortalRadius * 1.6f}, kClosed,
            kOrderClosed);
  auto* damage = o->addComponent<core::ColisionAera>();
  damage->RemoveCollider = true;  // the trigger keeps sending while the area cools down
  auto* link = o->addComponent<core::Effect>();
  link->colAera.push_back(damage->ref<core::ColisionAera>());
  auto* portal = o->addComponent<Portal>();
  portal->timeToDesactive = kPortalLife;
  portal->PortalFermer = closed;
  portal->PowerAbility1 = sendClip();
  portal->DegatZone = damage;
  portalOut = portal;
  o->setActive(false);
  return link;
}

void buildGun(platform::SceneObject& root) {
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kBodyWidth, kBodyLength});
  collider->setOffset({0.0f, kBodyStart + kBodyLength * 0.5f});
  addSprite(root, platform::SpriteShape::Capsule, {kBodyWidth, kBodyLength}, kShell, kOrderGun,
            {0.0f, kBodyStart + kBodyLength * 0.5f});
  addSprite(root, platform::SpriteShape::Rectangle, {kBodyWidth * 0.5f, kBodyLength * 0.6f}, kCore, kOrderGun,
            {0.0f, kBodyStart + kBodyLength * 0.55f});
  platform::SceneObject* light = child(root, kLightObject, {0.0f, kBodyStart + kBodyLength * 0.85f});
  auto* indicator = addSprite(*light, platform::SpriteShape::Circle, {0.2f, 0.2f}, kReady, kOrderLight);
  platform::SceneObject* muzzle = child(root, kSpawnObject, {0.0f, kMuzzleY});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  auto* hit = kit::addHit(root, kGunDamage, {1.0f, 1.5f, 1.2f, 1.0f});

  auto* power = root.addComponent<PortalGunShot>();
  power->rb = body;
  power->SpawnPoint = &muzzle->transform();
  power->shot = shotClip();
  power->SpeedBullet = kSpeedBullet;
  Portal* portals[2] = {};
  for (int i = 0; i < 2; ++i) {
    power->bullets[i] = buildShot(root, i);
    power->Portals[i] = buildPortal(root, i, portals[i]);
  }
  for (int i = 0; i < 2; ++i) {
    portals[i]->AutrePortal = &portals[1 - i]->object();
    power->bullets[i]->object().getComponent<PortalOpener>()->portal = portals[i]->object().ref();
  }
  power->setEnabled(false);

  auto* controller = root.addComponent<PortalGunCont>();
  controller->hj = hinge;
  controller->weapData = &gunData();
  controller->DashAttack = power;
  controller->sp = indicator;
  controller->colWeap = hit;

  root.setActive(false);
}

}  // namespace

const platform::Template& portalGunTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(portal_gun_settings::kPortalGunTemplate), buildGun);
  return *t;
}

}  // namespace weapons
