// The ice cream's build. Design notes on the tuning:
// - A waffle cone (1.1 m) held at its point on a free hinge, the scoop on top: a short club whose
//   handling force (40 N per unit of stick on 0.5 kg) swings it where the stick points. Its own
//   hit is light; the threat is the freeze.
// - The power throws a frozen scoop against the stick, the slingshot rule of every thrown power: a
//   full pull throws it at 16 m/s with a little gravity. It freezes the first enemy body part it
//   touches for 1.8 s and vanishes (a scoop that touches nobody melts after 1.2 s). The cooldown of
//   3 s keeps a frozen enemy from being frozen again before it has moved.
// - The scoop is a trigger on the thrower's weapon layer: it passes through walls' edges and its
//   own fighter, and meets only the other teams' bodies.
#include "weapons/ice_cream/ice_cream_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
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
#include "weapons/ice_cream/glaciat_effect.hpp"
#include "weapons/ice_cream/ice_cream_cont.hpp"
#include "weapons/ice_cream/ice_cream_settings.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 150;           // WeaponData.Cooldown[0]: 3 s
constexpr int kThrowDuration = 5;        // WeaponData.ActiveDuration[0]
constexpr float kManiement = 2000.0f;    // maniement: 40 N per unit of stick
constexpr float kMass = 0.5f;
constexpr float kAngularDrag = 3.0f;
constexpr float kDamage = 0.05f;
constexpr float kChoc = 1.5f;
// The thrown scoop.
constexpr int kScoopPool = 3;
constexpr float kScoopMass = 0.15f;
constexpr float kScoopImpulse = 2.4f;    // InstanteProjectil.SpeedBullet: 16 m/s at full pull
constexpr float kScoopGravity = 0.35f;
constexpr float kScoopRadius = 0.3f;
constexpr int kScoopLife = 60;           // DestroyInTime: 1.2 s
constexpr int kFreezeSteps = 90;         // GlaciatEffect.TimeCongel: 1.8 s

// ---- Shape, in the ice cream's frame: the cone's point at the origin, the scoop along +y.
constexpr float kConeLength = 1.1f, kConeWidth = 0.42f;
constexpr float kScoopSize = 0.55f;

const Color kWaffle{0.85f, 0.62f, 0.32f, 1.0f};
const Color kWaffleLine{0.62f, 0.4f, 0.18f, 1.0f};
const Color kReady{0.65f, 0.9f, 1.0f, 1.0f};   // the scoop when the throw is ready: mint ice
const Color kFrozen{0.72f, 0.93f, 1.0f, 0.9f};

constexpr std::string_view kScoopObject = "Scoop";
constexpr std::string_view kClipThrow = "iceCreamThrow";

constexpr int kOrderCone = 6, kOrderScoop = 7, kOrderShot = 9;

const core::WeaponData& iceCreamData() {
  static const core::WeaponData data{{kThrowDuration}, {kCooldown}, {kReady}};
  return data;
}

const core::ParticleConteneur& scoops() {
  static const core::ParticleConteneur list{{&iceCreamScoopTemplate()}};
  return list;
}

const platform::AudioClipRef& throwSound() {
  static const platform::AudioClipRef c =
      kit::sweepClip(kClipThrow, 0.15f, 0.4f, 1.0f / 1400.0f, 1.0f / 2200.0f);
  return c;
}

void buildIceCream(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kConeWidth, kConeLength + kScoopSize * 0.5f});
  collider->setOffset({0.0f, (kConeLength + kScoopSize * 0.5f) * 0.5f});

  auto* cone = root.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kWaffle);
  const float h = kConeWidth * 0.5f;
  cone->points = {{0.0f, -0.05f}, {h, kConeLength}, {-h, kConeLength}};
  cone->sortingOrder = kOrderCone;
  auto* line = root.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kWaffleLine);
  line->points = {{-0.02f, 0.15f}, {0.02f, 0.15f}, {0.12f, kConeLength * 0.9f}, {0.08f, kConeLength * 0.9f}};
  line->sortingOrder = kOrderCone;

  platform::SceneObject* scoop = world.createObject(std::string(kScoopObject), &root);
  scoop->transform().setLocalPosition({0.0f, kConeLength + kScoopSize * 0.3f, 0.0f});
  auto* scoopSprite = scoop->addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                                            Vec2{kScoopSize, kScoopSize}, kReady);
  scoopSprite->sortingOrder = kOrderScoop;

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, kChoc);

  auto* toss = root.addComponent<InstanteProjectil>();
  toss->arme = &root;
  toss->rb = body;
  toss->SpawnPoint = &scoop->transform();
  toss->shot = throwSound();
  toss->ListPrefabEffect = &scoops();
  toss->bullets.setSize(kScoopPool);
  toss->SpeedBullet = kScoopImpulse;
  toss->setEnabled(false);

  auto* controller = root.addComponent<IceCreamCont>();
  controller->hj = hinge;
  controller->weapData = &iceCreamData();
  controller->DashAttack = toss;
  controller->sp = scoopSprite;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

void buildScoop(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kScoopMass);
  body->setGravityScale(kScoopGravity);
  auto* trigger = root.addComponent<platform::CircleCollider>();
  trigger->setRadius(kScoopRadius);
  trigger->setTrigger(true);
  auto* sprite = root.addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                                     Vec2{kScoopRadius * 2.0f, kScoopRadius * 2.0f}, kFrozen);
  sprite->sortingOrder = kOrderShot;
  root.addComponent<GlaciatEffect>()->TimeCongel = kFreezeSteps;
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kScoopLife;
}

}  // namespace

const platform::Template& iceCreamTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(ice_cream_settings::kIceCreamTemplate), buildIceCream);
  return *t;
}

const platform::Template& iceCreamScoopTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(ice_cream_settings::kIceCreamScoopTemplate), buildScoop);
  return *t;
}

}  // namespace weapons
