// The wheels' build. Design notes on the tuning:
// - Each wheel (radius 0.38 m) turns freely on a hinge at its shin's ankle; the hinge pulls it
//   onto the ankle point (0.575 m below the shin's centre), not where it stands when equipped.
// - On the powered layer the wheels meet the ground, and their foot components lift the head as
//   the fighter's own feet do, so the fighter rides a little higher and rolls instead of
//   stepping. The wheels weigh 0.6 kg each: enough to carry a kick, not enough to pin the legs.
// - The damage is in the kicks: a heavy hit (0.08) with a strong knock-back, and the impact push
//   the controller sets to 1045 N over 1.61 m.
#include "weapons/wheels/wheels_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/pied.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/weapon_sounds.hpp"
#include "weapons/wheels/trident_cont.hpp"
#include "weapons/wheels/wheel_cont.hpp"
#include "weapons/wheels/wheels_settings.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr float kRadius = 0.38f;
constexpr float kMass = 0.6f;
constexpr float kAngularDrag = 0.3f;
constexpr Vec2 kAnkle{0.0f, -0.575f};   // the ankle in the shin's frame (half the shin's length)
constexpr float kDamage = 0.08f;
constexpr float kChocWeapon = 2.5f;
constexpr float kChocHead = 4.0f;
constexpr float kChocMember = 3.5f;
constexpr float kChocSmallMember = 3.0f;

const Color kTyre{0.12f, 0.12f, 0.14f, 1.0f};
const Color kRim{0.85f, 0.3f, 0.15f, 1.0f};
const Color kSpark{1.0f, 0.75f, 0.3f, 1.0f};

constexpr std::string_view kWheel2Object = "Wheel2";
constexpr std::string_view kTrailObject = "Trail";

constexpr int kOrderTyre = 6, kOrderRim = 7, kOrderTrail = 5;

const core::WeaponData& wheelsData() {
  static const core::WeaponData data{{0}, {0}, {}};
  return data;
}

struct Wheel {
  platform::RigidBody* body = nullptr;
  platform::HingeJoint* hinge = nullptr;
  core::CollisionWeapon* hit = nullptr;
  core::Pied* foot = nullptr;
  platform::ParticleSystem* trail = nullptr;
};

Wheel buildWheel(platform::SceneObject& o) {
  Wheel w;
  o.tag = std::string(core::settings::kTagWeaponPart);
  o.setLayer(core::layers::kPowered[0]);
  w.body = o.addComponent<platform::RigidBody>();
  w.body->setMass(kMass);
  w.body->setAngularDrag(kAngularDrag);
  auto* circle = o.addComponent<platform::CircleCollider>();
  circle->setRadius(kRadius);
  auto* tyre = o.addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{kRadius * 2.0f, kRadius * 2.0f}, kTyre);
  tyre->sortingOrder = kOrderTyre;
  auto* rim = o.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kRim);
  const float r = kRadius * 0.62f, s = 0.06f;
  rim->points = {{-r, -s}, {-s, -s}, {-s, -r}, {s, -r}, {s, -s}, {r, -s}, {r, s}, {s, s}, {s, r}, {-s, r}, {-s, s}, {-r, s}};
  rim->sortingOrder = kOrderRim;

  w.hinge = o.addComponent<platform::HingeJoint>();
  w.hinge->setAnchor({0.0f, 0.0f});
  w.hinge->setAutoConnectedAnchor(false);
  w.hinge->setConnectedAnchor(kAnkle);

  w.hit = o.addComponent<core::CollisionWeapon>();
  w.hit->DAMAGE = kDamage;
  w.hit->chocpowerWeapon = kChocWeapon;
  w.hit->chocpowerTete = kChocHead;
  w.hit->chocpowerMember = kChocMember;
  w.hit->chocpowerSmallMember = kChocSmallMember;
  w.hit->Arme_Data = &weaponContactSounds();

  w.foot = o.addComponent<core::Pied>();

  platform::SceneObject* trail = o.world().createObject(std::string(kTrailObject), &o);
  w.trail = trail->addComponent<platform::ParticleSystem>();
  w.trail->looping = true;
  w.trail->duration = 1.0f;
  w.trail->rateOverTime = 12.0f;
  w.trail->startLifetime = platform::MinMaxFloat::between(0.15f, 0.3f);
  w.trail->startSize = platform::MinMaxFloat::between(0.05f, 0.12f);
  w.trail->startSpeed = platform::MinMaxFloat::between(0.5f, 1.5f);
  w.trail->startColor = platform::MinMaxColor(kSpark);
  w.trail->emitRadius = kRadius;
  w.trail->worldSpace = true;
  w.trail->sortingOrder = kOrderTrail;
  return w;
}

void buildWheels(platform::SceneObject& root) {
  const Wheel one = buildWheel(root);
  platform::SceneObject* second = root.world().createObject(std::string(kWheel2Object), &root);
  const Wheel two = buildWheel(*second);
  root.addComponent<tridentCont>();

  auto* controller = root.addComponent<wheelCont>();
  controller->hj = one.hinge;
  controller->hj2 = two.hinge;
  controller->weapData = &wheelsData();
  controller->colWeap = one.hit;
  controller->colWeap2 = two.hit;
  controller->rbBoots = {one.body, two.body};
  controller->bootPied = {one.foot, two.foot};
  controller->trails = {one.trail, two.trail};

  root.setActive(false);
}

}  // namespace

const platform::Template& wheelsTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(wheels_settings::kWheelsTemplate), buildWheels);
  return *t;
}

}  // namespace weapons
