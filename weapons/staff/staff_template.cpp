// The staff's build. Design notes on the tuning:
// - A 3.2 m staff of 1 kg along its own x axis, hand 1 at its middle and hand 2 0.45 m behind: a
//   long reach both ways. The stick pushes it (18 N) and twists it by pushing the hands apart
//   (14 N each way), so it spins like a quarterstaff when the stick circles.
// - The power lengthens it 2.38 times in 1.4 s (7.6 m at full length) and slides it forward
//   through hand 1; an uninterrupted growth ends at 2.1% more damage and knock-back gains some 20
//   higher: the last lunge throws a fighter far. Touching ground vaults the owner 0.24 m a step away
//   from it (pushForce is negative: away from the ground). 80 steps in all, then 2 s to come again.
#include "weapons/staff/staff_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"
#include "weapons/staff/staff_ability.hpp"
#include "weapons/staff/staff_cont.hpp"
#include "weapons/staff/staff_settings.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kDuration = 80;        // WeaponData.ActiveDuration[0]: the power's own length
constexpr int kCooldown = 180;       // WeaponData.Cooldown[0]: 3.6 s from firing
constexpr float kSpeed = 18.0f;      // StaffCont.speed, N per unit of stick
constexpr float kManiement = 14.0f;  // StaffCont.maniement, N per unit of stick on each hand
constexpr float kPushForce = -12.0f; // StaffAbility.pushForce, m/s
constexpr float kMass = 1.0f;
constexpr float kAngularDrag = 1.5f;
constexpr float kDamage = 0.08f;
constexpr float kChocWeapon = 2.0f, kChocHead = 2.5f, kChocMember = 2.2f, kChocSmallMember = 2.0f;

// ---- Shape, in the staff's frame: hand 1 at the origin, the staff along x.
constexpr float kLength = 3.2f, kWidth = 0.14f;
constexpr float kHand2X = -0.45f;
constexpr float kCapLength = 0.22f;
constexpr float kStripeLength = 0.5f, kStripeX = 1.1f;

const Color kWood{0.55f, 0.36f, 0.18f, 1.0f};
const Color kCap{0.75f, 0.75f, 0.8f, 1.0f};
const Color kReady{0.3f, 0.95f, 0.9f, 1.0f};

constexpr std::string_view kStripeObject = "Stripe";
constexpr int kOrderStaff = 6, kOrderCap = 7, kOrderStripe = 8;

const core::WeaponData& staffData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

platform::Sprite* addSprite(platform::SceneObject& o, Vec2 size, Color color, int order, Vec2 offset = {}) {
  auto* s = kit::addSprite(o, platform::SpriteShape::RoundedRectangle, size, color, order, offset);
  s->cornerRadius = size.y * 0.5f;
  return s;
}

void buildStaff(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setDirection(platform::CapsuleDirection::Horizontal);
  collider->setSize({kLength, kWidth});

  addSprite(root, {kLength, kWidth}, kWood, kOrderStaff);
  for (float end : {-1.0f, 1.0f})
    addSprite(root, {kCapLength, kWidth * 1.2f}, kCap, kOrderCap, {end * (kLength - kCapLength) * 0.5f, 0.0f});
  platform::SceneObject* stripe = world.createObject(std::string(kStripeObject), &root);
  auto* indicator = addSprite(*stripe, {kStripeLength, kWidth * 0.6f}, kReady, kOrderStripe, {kStripeX, 0.0f});

  auto* hinge1 = root.addComponent<platform::HingeJoint>();
  hinge1->setAnchor({0.0f, 0.0f});
  auto* hinge2 = root.addComponent<platform::HingeJoint>();
  hinge2->setAnchor({kHand2X, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* controller = root.addComponent<StaffCont>();
  auto* power = root.addComponent<StaffAbility>();
  power->staff = controller;
  power->rbStaff = body;
  power->PowerAbility = clip("staffGrow", 0.5f, 0.45f, 1.0f / 200.0f, 1.0f / 500.0f);
  power->Contact = {clip("staffTap", 0.08f, 0.6f, 1.0f / 300.0f, 1.0f / 200.0f),
                    clip("staffKnock", 0.1f, 0.6f, 1.0f / 220.0f, 1.0f / 150.0f)};
  power->pushForce = kPushForce;
  power->setEnabled(false);

  controller->hj1 = hinge1;
  controller->hj2 = hinge2;
  controller->weapData = &staffData();
  controller->DashAttack = power;
  controller->sp = indicator;
  controller->colWeap = hit;
  controller->rb = body;
  controller->speed = kSpeed;
  controller->maniement = kManiement;

  root.setActive(false);
}

}  // namespace

const platform::Template& staffTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(staff_settings::kStaffTemplate), buildStaff);
  return *t;
}

}  // namespace weapons
