// The bow's build. Design notes on the tuning:
// - The bow is 2.1 m tall, about half the fighter, held at its grip (the object's origin) by a
//   fixed joint to the holding hand, so it turns with the hand; the wrist's hinge is locked on
//   equip. Its small handling force helps the hand bring it round to the stick.
// - A held stick draws and looses one arrow a second. An arrow leaves at about 30 m/s and flies
//   flat over a fighter's width before it drops; it goes back to the pool after 1.8 s or on its
//   first contact, so 8 arrows cover the rapid fire (one every 16 steps) with room to spare.
// - The power lasts 80 steps (five arrows) and cools for 3.2 s; a hit bursts with a blast of its own. The archer's lift (0.6 m per shot
//   downwards) lets a volley shot straight down carry the archer up a wall.
#include "weapons/bow/bow_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/bow/bow_cont.hpp"
#include "weapons/bow/bow_settings.hpp"
#include "weapons/bow/bow_shot.hpp"
#include "weapons/shared/arrow_flight.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 160;         // WeaponData.Cooldown[0]: 3.2 s
constexpr int kRunDuration = 80;       // WeaponData.ActiveDuration[0]: a draw run, and the volley
constexpr float kManiement = 40.0f;    // handling gain, N per unit of stick
constexpr float kDash = 30.0f;         // BowCont.dash: the archer's lift, m/s over one step
constexpr float kSpeedBullet = 4.5f;   // BowShot.SpeedBullet: N s per unit of aim (30 m/s)
constexpr int kArrows = 8;             // the pool
constexpr float kBowMass = 0.5f;
constexpr float kBowDamage = 0.04f;    // a swing of the bow itself
constexpr float kArrowMass = 0.15f;
constexpr float kArrowGravity = 0.35f;
constexpr int kArrowLife = 90;         // steps in flight
constexpr float kArrowDamage = 0.1f;
constexpr float kArrowChocHead = 6.0f, kArrowChocMember = 5.0f, kArrowChocSmall = 4.0f, kArrowChocWeapon = 3.0f;
// An arrow that strikes bursts with its own blast, as a heavy melee blow does: the owner's own
// burst is too weak for a weapon that cannot follow up at close range.
constexpr float kBurstPush = 1100.0f, kBurstRadius = 1.0f;

// ---- Shape, in the bow's own frame: the grip at the origin, the limbs along y, the belly at +x.
constexpr float kHalfHeight = 1.05f;     // tip to grip
constexpr float kBelly = 0.42f;          // how far the limbs bow out at the grip
constexpr float kLimbWidth = 0.11f;
constexpr float kTipX = -0.05f;          // the string's ends
constexpr float kGripLength = 0.34f, kGripWidth = 0.16f;
constexpr float kIndicSize = 0.16f;
constexpr float kStringWidth = 0.035f;
constexpr float kRestX = 0.3f;           // the arrow rest: where arrows start, facing +x

const Color kWood{0.55f, 0.32f, 0.14f, 1.0f};
const Color kWrap{0.22f, 0.14f, 0.08f, 1.0f};
const Color kString{0.93f, 0.91f, 0.84f, 1.0f};
const Color kReady{0.3f, 1.0f, 0.55f, 1.0f};
const Color kShaft{0.72f, 0.55f, 0.32f, 1.0f};
const Color kHead{0.78f, 0.8f, 0.86f, 1.0f};
const Color kFletch{0.95f, 0.3f, 0.25f, 1.0f};

constexpr float kArrowLength = 1.0f, kArrowWidth = 0.05f, kHeadLength = 0.18f, kHeadWidth = 0.15f;

constexpr std::string_view kGripObject = "Grip";
constexpr std::string_view kTip1Object = "StringEnd1";
constexpr std::string_view kTip2Object = "StringEnd2";
constexpr std::string_view kStringObject = "String";
constexpr std::string_view kRestObject = "ArrowRest";
constexpr std::string_view kIndicObject = "Indicator";
constexpr std::string_view kClipShot = "bowShot";

constexpr int kOrderString = 5, kOrderBow = 6, kOrderGrip = 7, kOrderIndic = 8, kOrderArrow = 6;

const core::WeaponData& bowData() {
  static const core::WeaponData data{{kRunDuration}, {kCooldown}, {kReady}};
  return data;
}

const core::ParticleConteneur& arrows() {
  static const core::ParticleConteneur effects{{&bowArrowTemplate()}};
  return effects;
}

// A short plucked twang.
const platform::AudioClipRef& shotClip() {
  static const platform::AudioClipRef clip =
      kit::sweepClip(kClipShot, 0.18f, 0.5f, 1.0f / 330.0f, 1.0f / 250.0f, {0.004f, 0.3f, 0.0f});
  return clip;
}

// One limb as a curved band from the grip to a tip (sign +1 up, -1 down).
std::vector<Vec2> limbOutline(float sign) {
  constexpr int kSegments = 6;
  std::vector<Vec2> outer, inner;
  for (int i = 0; i <= kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments;
    const float x = kTipX + (kBelly - kTipX) * (1.0f - t * t);
    const float y = sign * kHalfHeight * t;
    const float w = kLimbWidth * (1.0f - 0.5f * t);
    outer.push_back({x + w * 0.5f, y});
    inner.push_back({x - w * 0.5f, y});
  }
  std::vector<Vec2> points(outer.begin(), outer.end());
  for (auto it = inner.rbegin(); it != inner.rend(); ++it) points.push_back(*it);
  return points;
}

platform::SceneObject* child(platform::SceneObject& parent, std::string_view name, Vec2 at) {
  platform::SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->transform().setLocalPosition({at.x, at.y, 0.0f});
  return o;
}

void buildBow(platform::SceneObject& root) {
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kBowMass);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kLimbWidth * 1.6f, kHalfHeight * 2.0f});
  collider->setOffset({(kBelly + kTipX) * 0.5f, 0.0f});

  for (float sign : {1.0f, -1.0f})
    addSprite(root, platform::SpriteShape::Polygon, {}, kWood, kOrderBow)->points = limbOutline(sign);
  platform::SceneObject* grip = child(root, kGripObject, {kBelly, 0.0f});
  auto* gripSprite =
      addSprite(*grip, platform::SpriteShape::RoundedRectangle, {kGripWidth, kGripLength}, kWrap, kOrderGrip);
  gripSprite->cornerRadius = kGripWidth * 0.4f;
  platform::SceneObject* indic = child(root, kIndicObject, {kBelly, 0.0f});
  auto* indicSprite = addSprite(*indic, platform::SpriteShape::Circle, {kIndicSize, kIndicSize}, kReady, kOrderIndic);

  platform::SceneObject* tip1 = child(root, kTip1Object, {kTipX, kHalfHeight});
  platform::SceneObject* tip2 = child(root, kTip2Object, {kTipX, -kHalfHeight});
  platform::SceneObject* string = child(root, kStringObject, {});
  auto* line = string->addComponent<platform::LineRenderer>();
  line->useWorldSpace = true;
  line->setWidth(kStringWidth);
  line->setColors(kString, kString);
  line->sortingOrder = kOrderString;
  line->setPositionCount(3);

  auto* joint = root.addComponent<platform::FixedJoint>();
  joint->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kBowDamage, {1.0f, 1.5f, 1.2f, 1.0f});

  // The power sits on the arrow rest: arrows start there, half a metre out along its +y (the
  // bow's +x, away from the string).
  platform::SceneObject* rest = child(root, kRestObject, {kRestX, 0.0f});
  rest->transform().setLocalRotation(-90.0f);
  auto* shot = rest->addComponent<BowShot>();
  shot->rb = body;
  shot->shot = shotClip();
  shot->ListPrefabEffect = &arrows();
  shot->bullets.setSize(kArrows);
  shot->SpeedBullet = kSpeedBullet;
  shot->setEnabled(false);

  auto* controller = root.addComponent<BowCont>();
  controller->fj = joint;
  controller->weapData = &bowData();
  controller->FastShots = shot;
  controller->spIndic = indicSprite;
  controller->sp = indicSprite;
  controller->ArcFil = line;
  controller->AttachFil1 = tip1;
  controller->AttachFil2 = tip2;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  controller->dash = kDash;
  shot->bow = controller;
  controller->drawString(false);

  root.setActive(false);
}

void buildArrow(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kArrowMass);
  body->setGravityScale(kArrowGravity);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kArrowWidth * 1.6f, kArrowLength});

  const float half = kArrowLength * 0.5f;
  addSprite(root, platform::SpriteShape::Rectangle, {kArrowWidth, kArrowLength - kHeadLength}, kShaft, kOrderArrow)
      ->offset = {0.0f, -kHeadLength * 0.5f};
  addSprite(root, platform::SpriteShape::Polygon, {}, kHead, kOrderArrow)->points = {
      {-kHeadWidth * 0.5f, half - kHeadLength}, {kHeadWidth * 0.5f, half - kHeadLength}, {0.0f, half}};
  addSprite(root, platform::SpriteShape::Polygon, {}, kFletch, kOrderArrow)->points = {
      {0.0f, -half + 0.22f}, {0.09f, -half + 0.08f}, {0.09f, -half}, {0.0f, -half + 0.1f},
      {-0.09f, -half}, {-0.09f, -half + 0.08f}};

  auto* hit = kit::addHit(root, kArrowDamage, {kArrowChocWeapon, kArrowChocHead, kArrowChocMember, kArrowChocSmall});
  hit->hineriteExplPlayer = false;
  hit->ColPartPrefab = &bowArrowBurstTemplate();

  auto* life = root.addComponent<ArrowFlight>();
  life->body = body;
  life->lifeSteps = kArrowLife;

  root.addComponent<core::AdaptCollision>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
}

// The burst of a arrow's hit, one per pooled copy (made when the pool is filled): particles, and
// a blast that pushes the enemies away from the hit; the hit set-up turns its mask to the team.
void buildBurst(platform::SceneObject& root) { kit::buildHitBurst(root, kHead, kBurstPush, kBurstRadius); }

}  // namespace

const platform::Template& bowArrowBurstTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(bow_settings::kArrowBurstTemplate), buildBurst);
  return *t;
}

const platform::Template& bowTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(bow_settings::kBowTemplate), buildBow);
  return *t;
}

const platform::Template& bowArrowTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(bow_settings::kBowArrowTemplate), buildArrow);
  return *t;
}

}  // namespace weapons
