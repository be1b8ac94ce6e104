// The iron hand's build. Design notes on the tuning:
// - An armoured glove on the hand, swung by 50 N of handling force along the stick, its nozzle at
//   the front of the fist; the powers leave from the nozzle along the glove.
// - Flame (0.9 s, every 2.6 s): the glove is held on the aim for 0.3 s and throws a short-lived
//   fireball (15 m/s) every 10 steps, five in all: close pressure.
// - Jet (1.2 s, every 3 s): a burner under the glove; pushing the stick down lifts the fighter
//   with 405 N (a bit more than its weight), up pushes it down: flight and dodges.
// - Laser (every 2.2 s): one thin shot at 45 m/s along the aim, the long-range answer.
#include "weapons/iron_hand/iron_hand_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/iron_hand/iron_hand_abilities.hpp"
#include "weapons/iron_hand/iron_hand_cont.hpp"
#include "weapons/iron_hand/iron_hand_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addHit;

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds), by power: flame, jet, laser.
constexpr int kFlameDuration = 45, kJetDuration = 60, kLaserDuration = 5;
// activePower starts the cooldown at the firing, not at the power's end: the flame's 130 steps
// include its 45 of burning, which leaves 85 steps (1.7 s) of waiting.
constexpr int kFlameCooldown = 130, kJetCooldown = 150, kLaserCooldown = 110;
// The gain is 50 times the force, one step being 0.02 s: 60 N would need 3000.
constexpr float kManiement = 2500.0f;    // IronHandCont.maniement: 50 N per unit of stick
constexpr float kMass = 0.7f;
constexpr float kAngularDrag = 4.0f;
constexpr float kPunchDamage = 0.07f, kPunchChoc = 2.0f;
// An impulse, so the speed depends on kFireballMass too: at 0.12 kg the same 0.9 N s would give
// only 7.5 m/s. Change the two together; the same goes for the laser's pair.
constexpr float kFireSpeed = 0.9f;       // 15 m/s for 0.06 kg
constexpr float kLaserSpeed = 2.25f;     // 45 m/s for 0.05 kg
constexpr float kFireballMass = 0.06f, kFireballRadius = 0.28f, kFireballDamage = 0.05f;
// At 15 m/s, 12 steps (0.24 s) carry the ball about 3.6 m. This is two steps longer than
// kFlameEvery, so a ball that has hit nothing can still be out when the next launch takes it back
// to the nozzle.
constexpr int kFireballLife = 12;
constexpr float kLaserMass = 0.05f, kLaserLength = 1.4f, kLaserWidth = 0.12f, kLaserDamage = 0.13f;
// 35 steps are 0.7 s, about 31 m at 45 m/s.
constexpr int kLaserLife = 35;
constexpr float kAfterHit = 0.04f;

// ---- Shape, in the glove's own frame: the palm's centre at the origin, the fist towards +x.
constexpr float kGloveLength = 0.7f, kGloveHeight = 0.5f;
constexpr float kHingeY = 0.1f;          // the wrist above the glove's axis (mirrored when facing left)
constexpr Vec2 kNozzleAt{0.45f, 0.0f};
constexpr Vec2 kLightAt{0.05f, 0.14f};
constexpr float kLightSize = 0.15f;

const Color kArmour{0.7f, 0.12f, 0.1f, 1.0f};
const Color kFlameColour{1.0f, 0.55f, 0.1f, 1.0f};
const Color kJetColour{0.55f, 0.85f, 1.0f, 1.0f};
const Color kLaserColour{1.0f, 0.15f, 0.2f, 1.0f};

constexpr std::string_view kNozzleObject = "Nozzle";
constexpr std::string_view kLightObject = "Light";

constexpr int kOrderGlove = 6, kOrderLight = 7, kOrderEffect = 9;

// The lists are indexed by power number, so their order must match kFlame, kJet and kLaser. The
// third list, where the ice cream puts its ready colour, stays empty because drawPower takes the
// colour from powerColours(). A function-local static keeps the address given to the controller
// valid.
const core::WeaponData& ironHandData() {
  static const core::WeaponData data{{kFlameDuration, kJetDuration, kLaserDuration},
                                     {kFlameCooldown, kJetCooldown, kLaserCooldown},
                                     {}};
  return data;
}

// Same order as the power numbers: drawPower asks for the colour by AbilityActive.
const core::ColorSheme& powerColours() {
  static const core::ColorSheme colours{{kFlameColour, kJetColour, kLaserColour}};
  return colours;
}

// This order is not that of the powers: makeEffects asks for items 0 to 3 as flame, fireball, jet
// and laser. Swapping two entries would put the wrong object behind a power without any error.
const core::ParticleConteneur& effects() {
  static const core::ParticleConteneur list{{&ironHandFlameTemplate(), &ironHandFireballTemplate(),
                                             &ironHandJetTemplate(), &ironHandLaserTemplate()}};
  return list;
}

// The parts are made first and the controller last, since it takes pointers to the hinge, light,
// skin, hit and power component.
void buildIronHand(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* box = root.addComponent<platform::BoxCollider>();
  box->setSize({kGloveLength, kGloveHeight});
  // Shifted forwards by 0.175, the box covers x from -0.175 to 0.525, close to the skin's -0.2 to
  // 0.55.
  box->setOffset({kGloveLength * 0.25f, 0.0f});
  auto* skin = addSprite(root, platform::SpriteShape::Polygon, {}, kArmour, kOrderGlove);
  skin->points = {{-0.2f, -0.25f}, {0.4f, -0.25f}, {0.55f, -0.1f}, {0.55f, 0.12f}, {0.35f, 0.25f}, {-0.2f, 0.22f}};
  platform::SceneObject* light = world.createObject(std::string(kLightObject), &root);
  light->transform().setLocalPosition({kLightAt.x, kLightAt.y, 0.0f});
  // The flame colour is just a starting value; the draw in onStart replaces it.
  auto* lightSprite =
      addSprite(*light, platform::SpriteShape::Circle, {kLightSize, kLightSize}, kFlameColour, kOrderLight);
  platform::SceneObject* nozzle = world.createObject(std::string(kNozzleObject), &root);
  nozzle->transform().setLocalPosition({kNozzleAt.x, kNozzleAt.y, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, kHingeY});
  core::CollisionWeapon* hit = addHit(root, kPunchDamage, kPunchChoc);

  // The component sits on the nozzle, not on the root, because placeHere launches from its own
  // object's transform. On the root, the shots would leave from the palm.
  auto* powers = nozzle->addComponent<IronHandAbilities>();
  powers->arme = &root;
  powers->rb = body;
  powers->fire = dashWhoosh();
  powers->laser = dashWhoosh();
  // The first call of effects() also registers the four effect templates.
  powers->ListPrefabEffect = &effects();
  powers->laserSpeed = kLaserSpeed;
  powers->fireSpeed = kFireSpeed;
  powers->setEnabled(false);

  auto* controller = root.addComponent<IronHandCont>();
  controller->colSch = &powerColours();
  controller->hj = hinge;
  controller->weapData = &ironHandData();
  // One component serves all three powers; the variant passed at activation tells them apart.
  controller->Abilities[0] = powers;
  controller->sp = lightSprite;
  controller->spSkin = skin;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  root.setActive(false);
}

// Shared by flame and jet. Speeds run from 60% of the given value up to it, so the flame's 9 gives
// 5.4 to 9 m/s, and its longest-lived particles get at most about 2.7 m away. At 80 a second and
// 0.15 to 0.3 s of life, some 18 particles are alive at once.
platform::ParticleSystem* addFlow(platform::SceneObject& root, Color colour, float speed, float spread) {
  auto* ps = root.addComponent<platform::ParticleSystem>();
  // The flow does not stop by itself; DestroyInTime on the same object ends it.
  ps->looping = true;
  ps->rateOverTime = 80.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.15f, 0.3f);
  ps->startSize = platform::MinMaxFloat::between(0.15f, 0.35f);
  ps->startSpeed = platform::MinMaxFloat::between(speed * 0.6f, speed);
  ps->startColor = platform::MinMaxColor(colour);
  ps->spreadAngle = spread;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 1.0f, 0.9f}, Color{1.0f, 1.0f, 1.0f, 0.0f});
  ps->sortingOrder = kOrderEffect;
  return ps;
}

void buildFlame(platform::SceneObject& root) {
  addFlow(root, kFlameColour, 9.0f, 30.0f);
  root.addComponent<core::Effect>();
  // This life is what really ends the flame power's fireballs: IronHandAbilities stops launching
  // once this object is inactive. Keep it equal to the power's duration.
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kFlameDuration;
}

void buildJet(platform::SceneObject& root) {
  addFlow(root, kJetColour, 6.0f, 20.0f);
  root.addComponent<core::Effect>();
  // The lift lasts as long as this object is active, so this value also sets the flight time: 60
  // steps, 1.2 s.
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kJetDuration;
}

// Builds both projectiles; the flag chooses only the shape and picture, while the numbers come
// from the caller.
void buildShot(platform::SceneObject& root, float mass, float damage, int life, bool laser) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(mass);
  // Without gravity the shot keeps to a straight line, and the frozen rotation keeps the long
  // laser capsule at its launch angle after a contact.
  body->setGravityScale(0.0f);
  body->setConstraints(platform::Constraints::FreezeRotation);
  if (laser) {
    root.addComponent<platform::CapsuleCollider>()->setSize({kLaserLength, kLaserWidth});
    // The picture is half as wide again as the collider, 0.18 against 0.12, so the beam looks
    // thicker than what it hits with.
    addSprite(root, platform::SpriteShape::Capsule, {kLaserLength, kLaserWidth * 1.5f}, kLaserColour, kOrderEffect);
  } else {
    root.addComponent<platform::CircleCollider>()->setRadius(kFireballRadius);
    addSprite(root, platform::SpriteShape::Circle, {kFireballRadius * 2.2f, kFireballRadius * 2.2f}, kFlameColour,
              kOrderEffect);
  }
  core::CollisionWeapon* hit = addHit(root, damage, 4.0f);
  auto* link = root.addComponent<core::Effect>();
  // The link lists this object and its hit component. The flame and jet leave these lists empty,
  // as they have neither a collider nor a hit.
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  root.addComponent<core::AdaptCollision>();
  // Ends a shot that meets nothing; DestroyOnHit below deals with one that lands.
  root.addComponent<core::DestroyInTime>()->timeToDesactive = life;
  root.addComponent<DestroyOnHit>()->TimeDestroy = kAfterHit;
}

void buildFireball(platform::SceneObject& root) { buildShot(root, kFireballMass, kFireballDamage, kFireballLife, false); }
void buildLaser(platform::SceneObject& root) { buildShot(root, kLaserMass, kLaserDamage, kLaserLife, true); }

// Calls add every time, so the functions below keep the result in a static whose initialiser runs
// once, which gives one registration per name.
const platform::Template& registered(std::string_view name, void (*build)(platform::SceneObject&)) {
  return *platform::TemplateRegistry::global().add(std::string(name), build);
}

}  // namespace

const platform::Template& ironHandTemplate() {
  static const platform::Template& t = registered(iron_hand_settings::kIronHandTemplate, buildIronHand);
  return t;
}
const platform::Template& ironHandFlameTemplate() {
  static const platform::Template& t = registered(iron_hand_settings::kFlameTemplate, buildFlame);
  return t;
}
const platform::Template& ironHandFireballTemplate() {
  static const platform::Template& t = registered(iron_hand_settings::kFireballTemplate, buildFireball);
  return t;
}
const platform::Template& ironHandJetTemplate() {
  static const platform::Template& t = registered(iron_hand_settings::kJetTemplate, buildJet);
  return t;
}
// Item 3 in effects() although the laser is power 2, because the flame power uses two templates.
const platform::Template& ironHandLaserTemplate() {
  static const platform::Template& t = registered(iron_hand_settings::kLaserTemplate, buildLaser);
  return t;
}

}  // namespace weapons
