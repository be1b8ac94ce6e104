// The whip's build. Design notes on the tuning:
// - The handle hangs from the hand at its butt and its lash end points along -y: the handling
//   force on its body (the centre lies along the lash side) turns it along the stick like a vane,
//   so the lash leaves where the stick points and the snap (along each link's down axis) throws it
//   outwards along the chain.
// - Eight links of 0.42 m reach 3.4 m past the handle: the longest reach of the hand-held weapons,
//   with the damage only in the last two links, so it punishes at range and does little up close.
// - Each link is held by a leash of its own length to the one before (the first to the handle's
//   lash end): its origin is its far end and its picture and collider reach back from there to
//   the point it hangs from, so a taut lash reads as one line and a slack one folds. A stretched
//   link is pulled back at 0.18 x 6000 x 0.02 = 21.6 m/s per metre of distance, plus a snap of
//   3 m/s outwards along the link before it, which cracks the tip at the end of a swing. (The band
//   in which a link copies the one before it lies below zero at this length: slack links fall.)
#include "weapons/whip/whip_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"
#include "weapons/whip/new_hinge_joint.hpp"
#include "weapons/whip/whip_cont.hpp"
#include "weapons/whip/whip_settings.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr float kManiement = 2500.0f;   // whipCont.maniement: 50 N per unit of stick
constexpr float kHandleMass = 0.4f;
constexpr float kHandleDrag = 4.0f;
constexpr int kLinks = 8;
constexpr int kStrikingLinks = 2;       // the tip's links carry the hit components
constexpr float kLinkMass = 0.05f;
constexpr float kLinkLength = 0.42f, kLinkWidth = 0.09f;
constexpr float kMinDist = kLinkLength * kLinkLength;  // newHingeJoint.minDist, m^2
constexpr float kSpeedRat = 6000.0f;    // newHingeJoint.speedRat
constexpr float kSnap = 3.0f;           // newHingeJoint.force, m/s
constexpr float kDamage = 0.06f;        // per striking link
constexpr float kChocWeapon = 2.5f;
constexpr float kChocHead = 4.0f;
constexpr float kChocMember = 3.0f;
constexpr float kChocSmallMember = 2.5f;

// ---- Shape: the handle from the grip (origin) down to its lash end.
constexpr float kHandleLength = 0.7f, kHandleWidth = 0.16f;

const Color kLeather{0.3f, 0.18f, 0.1f, 1.0f};
const Color kCracker{0.85f, 0.8f, 0.7f, 1.0f};

constexpr std::string_view kLinkObject = "Link";
constexpr std::string_view kEndObject = "End";

constexpr int kOrderLash = 6, kOrderHandle = 7;

const core::WeaponData& whipData() {
  static const core::WeaponData data{{0}, {0}, {}};
  return data;
}

const core::ColorSheme& tints() {
  static const core::ColorSheme colours{{Color{0.75f, 0.2f, 0.15f, 1.0f}, Color{0.2f, 0.45f, 0.8f, 1.0f},
                                         Color{0.85f, 0.7f, 0.2f, 1.0f}}};
  return colours;
}

core::CollisionWeapon* addHit(platform::SceneObject& o) {
  auto* hit = kit::addHit(o, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});
  return hit;
}

platform::Transform* addEnd(platform::SceneObject& o, float along) {  // a point `along` down o's axis
  platform::SceneObject* end = o.world().createObject(std::string(kEndObject), &o);
  end->transform().setLocalPosition({0.0f, -along, 0.0f});
  return &end->transform();
}

void buildWhip(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* handle = root.addComponent<platform::RigidBody>();
  handle->setMass(kHandleMass);
  handle->setAngularDrag(kHandleDrag);
  auto* handleCollider = root.addComponent<platform::CapsuleCollider>();
  handleCollider->setSize({kHandleWidth, kHandleLength});
  handleCollider->setOffset({0.0f, -kHandleLength * 0.5f});
  auto* grip = root.addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle,
                                                   Vec2{kHandleWidth, kHandleLength}, tints().Colors[0]);
  grip->offset = {0.0f, -kHandleLength * 0.5f};
  grip->cornerRadius = kHandleWidth * 0.4f;
  grip->sortingOrder = kOrderHandle;
  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* controller = root.addComponent<whipCont>();
  controller->hj = hinge;
  controller->weapData = &whipData();
  controller->colSch = &tints();
  controller->sp = grip;
  controller->Rb = handle;
  controller->maniement = kManiement;

  // The chain hangs straight down from the handle's lash end.
  platform::Transform* attach = addEnd(root, kHandleLength);
  platform::RigidBody* prev = handle;
  for (int i = 0; i < kLinks; ++i) {
    platform::SceneObject* link = world.createObject(std::string(kLinkObject) + std::to_string(i), &root);
    link->tag = std::string(core::settings::kTagWeaponPart);
    link->setLayer(core::layers::kWeapon[0]);
    link->transform().setLocalPosition({0.0f, -kHandleLength - kLinkLength * static_cast<float>(i + 1), 0.0f});
    auto* body = link->addComponent<platform::RigidBody>();
    body->setMass(kLinkMass);
    auto* collider = link->addComponent<platform::CapsuleCollider>();
    collider->setSize({kLinkWidth, kLinkLength});
    collider->setOffset({0.0f, kLinkLength * 0.5f});
    const bool tip = i == kLinks - 1;
    auto* sprite = link->addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle,
                                                        Vec2{kLinkWidth, kLinkLength + 0.04f}, tip ? kCracker : kLeather);
    sprite->offset = {0.0f, kLinkLength * 0.5f};
    sprite->cornerRadius = kLinkWidth * 0.5f;
    sprite->sortingOrder = kOrderLash;
    auto* joint = link->addComponent<newHingeJoint>();
    joint->posAttach = attach;
    joint->prevRb = prev;
    joint->rb = body;
    joint->minDist = kMinDist;
    joint->speedRat = kSpeedRat;
    joint->force = kSnap;
    if (i >= kLinks - kStrikingLinks) controller->colWeaps.push_back(addHit(*link));
    controller->rbs.push_back(body);
    attach = &link->transform();
    prev = body;
  }
  controller->colWeap = controller->colWeaps.front();

  root.setActive(false);
}

}  // namespace

const platform::Template& whipTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(whip_settings::kWhipTemplate), buildWhip);
  return *t;
}

}  // namespace weapons
