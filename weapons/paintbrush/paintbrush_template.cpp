// The paintbrush's build. Design notes on the tuning:
// - A 2.5 m brush on a free hinge at the end of its handle; the handling force (maniement) swings
//   it after the stick, so it fights like a light club with its bristles.
// - A drop leaves the bristles at 25 m/s along the aim and flies 30 steps (about 15 m of arc)
//   before it sets as a crate; one that hits a wall on the way lays a black bar from the brush to
//   the wall, long enough to stand on for 6.6 s. A tethered enemy is dragged at the end of a rod
//   as long as the throw was.
// - Four drops, each with its own tether and two pieces, cover a cooldown of 1.2 s.
#include "weapons/paintbrush/paintbrush_template.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/paintbrush/encre.hpp"
#include "weapons/paintbrush/paintbrush_cont.hpp"
#include "weapons/paintbrush/paintbrush_ink.hpp"
#include "weapons/paintbrush/paintbrush_settings.hpp"
#include "weapons/paintbrush/solid_encre.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 60;            // WeaponData.Cooldown[0]: 1.2 s
// The drop leaves at activation, so these steps only run the power's countdown.
constexpr int kDuration = 5;             // WeaponData.ActiveDuration[0]
constexpr float kManiement = 800.0f;     // handling gain
constexpr float kMass = 0.5f;
constexpr float kAngularDrag = 1.0f;
constexpr float kHandleDamage = 0.05f, kBristleDamage = 0.08f;
constexpr float kSpeedBullet = 2.0f;     // PaintbrushInk.SpeedBullet: 25 m/s on 0.08 kg
// With 60 steps between firings and 180 steps of life, about three drops can be out at once, a
// little longer for long tethers; the fourth is the margin.
constexpr int kDrops = 4;
// A piece outlives its drop's flight, so the drop may be fired again while its last piece still
// stands; the second piece serves that case.
constexpr int kPiecesPerDrop = 2;
constexpr float kDropMass = 0.08f, kDropRadius = 0.14f;
// Flights are over by step 30, so in practice this limits the tethers.
constexpr int kDropLife = 180;           // steps a drop lives (a tether 3.6 s plus twice its length)
constexpr int kPieceLife = 250;          // a piece's own limit: bars get 80 more, crates 30
// Thickness stays as given here, because harden scales a piece along its length only.
constexpr float kPieceMass = 3.0f, kPieceThickness = 0.5f;
constexpr float kCrateDamage = 0.08f;

// ---- Shape, in the brush's own frame: the hinge at the origin, the brush along +y.
constexpr float kHandleLength = 1.6f, kHandleWidth = 0.12f;
// The parts join end to end: handle to 1.6, ferrule to 1.82, bristles to 2.42. Changing one length
// means moving the starts after it, and kSpawnY, which lies 0.13 beyond the tip.
constexpr float kFerruleStart = 1.6f, kFerruleLength = 0.22f, kFerruleWidth = 0.2f;
constexpr float kBristleStart = 1.82f, kBristleLength = 0.6f, kBristleWidth = 0.34f;
constexpr float kSpawnY = 2.55f;

const Color kWood{0.82f, 0.2f, 0.18f, 1.0f};
const Color kFerrule{0.75f, 0.76f, 0.8f, 1.0f};
const Color kBristle{0.1f, 0.12f, 0.2f, 1.0f};
// Used for the weapon data, the ferrule and the glow, so the brush looks the same when built and
// when ready again.
const Color kReady{0.2f, 0.85f, 1.0f, 1.0f};
const Color kInk{0.05f, 0.08f, 0.18f, 1.0f};
const Color kCrateFace{0.0f, 0.55f, 0.6f, 1.0f};
const Color kBarShine{0.35f, 0.35f, 0.4f, 1.0f};

constexpr std::string_view kHandleObject = "Handle";
constexpr std::string_view kBristleObject = "Bristles";
constexpr std::string_view kGlowObject = "Glow";
constexpr std::string_view kSpawnObject = "SpawnPoint";
constexpr std::string_view kLinkObject = "InkLink";
constexpr std::string_view kPieceObject = "InkPiece";
constexpr std::string_view kPieceFaceObject = "Face";

constexpr int kOrderBrush = 6, kOrderFerrule = 7, kOrderIndic = 8, kOrderInk = 5, kOrderPiece = 3;

// Static because the controller keeps a pointer to it; it must outlive every brush.
const core::WeaponData& brushData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

// Asking for the drop template here registers it, so building the brush is enough to make its
// drops available.
const core::ParticleConteneur& drops() {
  static const core::ParticleConteneur effects{{&inkDropTemplate()}};
  return effects;
}

// All four sounds of the brush come through here and share the 0.45f.
platform::AudioClipRef clip(std::string_view name, float length, float waveFrom, float waveTo) {
  return kit::sweepClip(name, length, 0.45f, waveFrom, waveTo);
}
// Made on the first call and then shared, as are the three clips below.
const platform::AudioClipRef& inkClip() {
  static const platform::AudioClipRef c = clip("inkShot", 0.12f, 1.0f / 400.0f, 1.0f / 150.0f);
  return c;
}
const platform::AudioClipRef& linkClip() {
  static const platform::AudioClipRef c = clip("inkLink", 0.15f, 1.0f / 300.0f, 1.0f / 500.0f);
  return c;
}
const platform::AudioClipRef& barClip() {
  static const platform::AudioClipRef c = clip("inkBar", 0.2f, 1.0f / 120.0f, 1.0f / 100.0f);
  return c;
}
const platform::AudioClipRef& crateClip() {
  static const platform::AudioClipRef c = clip("inkCrate", 0.2f, 1.0f / 200.0f, 1.0f / 90.0f);
  return c;
}

// The position is in the parent's frame, so parts given under the root are measured from the
// hinge.
platform::SceneObject* child(platform::SceneObject& parent, std::string_view name, Vec2 at) {
  platform::SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->transform().setLocalPosition({at.x, at.y, 0.0f});
  return o;
}

// Handle, bristles and ink pieces share these four values and differ in damage only.
core::CollisionWeapon* addHit(platform::SceneObject& o, float damage) {
  auto* hit = kit::addHit(o, damage, {1.5f, 2.0f, 1.6f, 1.4f});
  return hit;
}

// Builds the body first, then the parts, the power and last the controller, which needs pointers
// to all of them.
void buildBrush(platform::SceneObject& root) {
  namespace s = core::settings;
  root.tag = std::string(s::kTagWeaponPart);
  // Team 0 is only the starting layer here and on the parts: PaintbrushCont::onEquipped sets the
  // holder's team on the root, handle and bristles. A new collider object must be added to parts
  // to follow.
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);

  // Handle and bristles: each its own collider with its own hit component, on the brush's body.
  platform::SceneObject* handle = child(root, kHandleObject, {});
  handle->tag = std::string(s::kTagWeaponPart);
  handle->setLayer(core::layers::kWeapon[0]);
  auto* handleCollider = handle->addComponent<platform::CapsuleCollider>();
  // The capsule covers handle and ferrule, 1.82 long and centred at 0.91, so its lower end sits on
  // the hinge. The ferrule therefore needs no collider, and the handle sprite covers just the
  // first 1.6.
  handleCollider->setSize({kHandleWidth, kHandleLength + kFerruleLength});
  handleCollider->setOffset({0.0f, (kHandleLength + kFerruleLength) * 0.5f});
  addSprite(*handle, platform::SpriteShape::Capsule, {kHandleWidth, kHandleLength}, kWood, kOrderBrush,
            {0.0f, kHandleLength * 0.5f});
  core::CollisionWeapon* handleHit = addHit(*handle, kHandleDamage);

  // Placed by its centre, y = 2.12, so the box and the points below are measured from the middle
  // of the bristles.
  platform::SceneObject* bristles = child(root, kBristleObject, {0.0f, kBristleStart + kBristleLength * 0.5f});
  bristles->tag = std::string(s::kTagWeaponPart);
  bristles->setLayer(core::layers::kWeapon[0]);
  bristles->addComponent<platform::BoxCollider>()->setSize({kBristleWidth, kBristleLength});
  // Five points from -0.3 to 0.3 in y: a narrow base, the widest part above the middle and a tip
  // on the axis.
  addSprite(*bristles, platform::SpriteShape::Polygon, {}, kBristle, kOrderBrush)->points = {
      {-kBristleWidth * 0.4f, -kBristleLength * 0.5f}, {kBristleWidth * 0.4f, -kBristleLength * 0.5f},
      {kBristleWidth * 0.5f, kBristleLength * 0.2f},   {0.0f, kBristleLength * 0.5f},
      {-kBristleWidth * 0.5f, kBristleLength * 0.2f}};
  core::CollisionWeapon* bristleHit = addHit(*bristles, kBristleDamage);

  // The ferrule doubles as the ready indicator, so its colour is changed by the controller during
  // play.
  auto* ferrule = addSprite(root, platform::SpriteShape::Rectangle, {kFerruleWidth, kFerruleLength}, kReady,
                            kOrderFerrule, {0.0f, kFerruleStart + kFerruleLength * 0.5f});

  // An object of its own, because the controller shows and hides the glow by switching the whole
  // object.
  platform::SceneObject* glowObject = child(root, kGlowObject, {0.0f, kBristleStart + kBristleLength * 0.5f});
  auto* glow = glowObject->addComponent<platform::ParticleSystem>();
  glow->looping = true;
  glow->rateOverTime = 14.0f;
  glow->startLifetime = platform::MinMaxFloat::between(0.3f, 0.5f);
  glow->startSize = platform::MinMaxFloat::between(0.08f, 0.16f);
  glow->startSpeed = platform::MinMaxFloat::between(0.2f, 0.6f);
  glow->startColor = platform::MinMaxColor(kReady);
  glow->emitRadius = 0.25f;
  glow->sortingOrder = kOrderIndic;

  platform::SceneObject* spawn = child(root, kSpawnObject, {0.0f, kSpawnY});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  // The origin is the free end of the handle, so the whole brush swings around the hand.
  hinge->setAnchor({0.0f, 0.0f});

  auto* power = root.addComponent<PaintbrushInk>();
  power->rb = body;
  power->SpawnPoint = &spawn->transform();
  power->ink = inkClip();
  power->ListPrefabEffect = &drops();
  // The pool is filled at the first firing, so the size has to be set by then and match the number
  // of tethers.
  power->bullets.setSize(kDrops);
  power->SpeedBullet = kSpeedBullet;
  for (int i = 0; i < kDrops; ++i) {
    // One tether per drop, from the bristles; switched on only while its drop holds something.
    platform::SceneObject* linkObject = child(root, kLinkObject, {0.0f, kBristleStart + kBristleLength});
    auto* joint = linkObject->addComponent<platform::DistanceJoint>();
    // Off until a link, otherwise an unused tether would already act on the brush.
    joint->setEnabled(false);
    power->inkLinks.push_back(joint);
  }
  power->setEnabled(false);

  auto* controller = root.addComponent<PaintbrushCont>();
  controller->hj = hinge;
  controller->weapData = &brushData();
  controller->InkAttack = power;
  controller->glow = glow;
  controller->spIndic = ferrule;
  // The handle's hit component goes in as colWeap and as colWeaps[0]; onEquipped sets up the
  // bristles' one separately.
  controller->colWeap = handleHit;
  controller->colWeaps[0] = handleHit;
  controller->colWeaps[1] = bristleHit;
  controller->Rb = body;
  // The handle has no body of its own: this is the root's, so the layer set through rbManche lands
  // on the root.
  controller->rbManche = body;
  controller->parts[0] = handle;
  controller->parts[1] = bristles;
  controller->maniement = kManiement;

  root.setActive(false);
}

// Makes one piece that can become either a bar or a crate. Everything that differs between the two
// is set by Encre::harden when the piece is used, so the values here are the common ones.
void buildPiece(platform::SceneObject& drop, Encre& encre, core::Effect& link) {
  platform::SceneObject* piece = child(drop, kPieceObject, {});
  auto* body = piece->addComponent<platform::RigidBody>();
  body->setMass(kPieceMass);
  auto* box = piece->addComponent<platform::BoxCollider>();
  // The width must stay 1: harden uses the stretch's length as the x scale, so a 5 m stretch gives
  // a box 5 m by 0.5 m.
  box->setSize({1.0f, kPieceThickness});
  // The ink colour is a starting value; harden paints the fill black or cyan.
  auto* fill = addSprite(*piece, platform::SpriteShape::Rectangle, {1.0f, kPieceThickness}, kInk, kOrderPiece);
  // Carries both looks, of which harden enables one: the inner panel for a crate, the thin shine
  // near the upper edge for a bar. As a child of the piece it stretches with it.
  platform::SceneObject* face = child(*piece, kPieceFaceObject, {});
  auto* crateFace = addSprite(*face, platform::SpriteShape::Rectangle, {0.8f, kPieceThickness * 0.7f}, kCrateFace,
                              kOrderPiece + 1);
  auto* barShine = addSprite(*face, platform::SpriteShape::Rectangle, {1.0f, kPieceThickness * 0.15f}, kBarShine,
                             kOrderPiece + 1, {0.0f, kPieceThickness * 0.25f});
  auto* hit = addHit(*piece, kCrateDamage);
  hit->AttackOnlyEnnemy = true;  // turned towards the owner's enemies by the drop's Effect
  hit->RedContact = true;
  auto* solid = piece->addComponent<solidEncre>();
  solid->Box = crateFace;
  solid->barAcier = barShine;
  solid->box = box;
  auto* life = piece->addComponent<core::DestroyInTime>();
  life->timeToDesactive = kPieceLife;
  // A piece that is off counts as free in harden, so it has to start that way.
  piece->setActive(false);

  // The six lists are read with one index, so every piece must add one entry to each, in the same
  // order.
  encre.Solid.push_back(piece);
  encre.rbs.push_back(body);
  encre.colWeaps.push_back(hit);
  encre.soldEncre.push_back(solid);
  encre.sps.push_back(fill);
  encre.dits.push_back(life);
  link.colWeap.push_back(hit->ref<core::CollisionWeapon>());
}

// Builds the flying drop with its line, its lifetime and its pieces. inkAb, the tether and the
// brush's transform stay empty here, since they belong to a particular brush; PaintbrushInk and
// Encre::onEnabled fill them in.
void buildDrop(platform::SceneObject& root) {
  root.setLayer(core::layers::kPowered[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kDropMass);
  auto* collider = root.addComponent<platform::CircleCollider>();
  collider->setRadius(kDropRadius);
  // The sprite is a little longer than wide, 0.336 by 0.28. With the 90 degrees added at launch,
  // its long axis lies along the flight.
  auto* sprite = addSprite(root, platform::SpriteShape::Circle, {kDropRadius * 2.0f, kDropRadius * 2.4f}, kInk,
                           kOrderInk);
  auto* line = root.addComponent<platform::LineRenderer>();
  // Encre::onLateFrame writes world positions to points 0 and 1, so the line needs world space and
  // exactly these two points.
  line->useWorldSpace = true;
  line->setPositionCount(2);
  line->startWidth = 0.12f;
  line->endWidth = 0.06f;
  line->setColors(kInk, kInk);
  line->sortingOrder = kOrderInk;
  auto* life = root.addComponent<core::DestroyInTime>();
  life->timeToDesactive = kDropLife;

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  auto* encre = root.addComponent<Encre>();
  encre->TraitEncre = line;
  encre->PowerAbilityLink = linkClip();
  encre->PowerAbilitySolid = barClip();
  encre->PowerAbilityCaisse = crateClip();
  // Through this Effect the drop finds its owner; without it a linked body would be held but not
  // pulled.
  encre->effec = link;
  encre->cc = collider;
  encre->sp = sprite;
  // The link winds this component's time back to gain steps for its length.
  encre->dit = life;
  for (int i = 0; i < kPiecesPerDrop; ++i) buildPiece(root, *encre, *link);

  // Must be stored off: Encre::onEnabled needs inkAb, which is assigned after the pool has made
  // its copies.
  root.setActive(false);
}

}  // namespace

const platform::Template& paintbrushTemplate() {
  // The static registers the template on the first call only; later calls return the same one.
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(paintbrush_settings::kPaintbrushTemplate), buildBrush);
  return *t;
}

const platform::Template& inkDropTemplate() {
  // Reached through drops() while a brush is being built, or directly, with one registration
  // either way.
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(paintbrush_settings::kInkDropTemplate), buildDrop);
  return *t;
}

}  // namespace weapons
