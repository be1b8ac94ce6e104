// The crossbow's build. Design notes on the tuning:
// - A 1.7 m crossbow held at its grip (the object's origin) by a fixed joint, the prod at the
//   front (+x). The draw of a held stick is full at SHOT_TIME 40 steps and a bolt leaves at 50: one
//   bolt a second, a little faster and flatter than the bow's arrows; every hit bursts with a
//   blast of its own.
// - Power 0, the heavy volley: 64 steps, heavy bolts that hit hard and push; power 1, the needle
//   storm: 100 steps of light fast needles. Both cool for 5 s; the next one is drawn at random.
// - The sight is a faint line of 4 m along where bolts go (the aim turned by angleRot 180), its
//   alpha rising with the draw.
#include "weapons/crossbow/crossbow_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/crossbow/crossbow_cont.hpp"
#include "weapons/crossbow/crossbow_settings.hpp"
#include "weapons/crossbow/crossbow_shot.hpp"
#include "weapons/shared/arrow_flight.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kShotTime = 40;               // CrossBowCont.SHOT_TIME
constexpr int kAutoDuration = 64;           // ActiveDuration[0]: the auto-fire and power 0
constexpr int kNeedleDuration = 100;        // ActiveDuration[1]
constexpr int kCooldown = 250;              // both powers: 5 s
constexpr float kManiement = 40.0f;
constexpr float kDash = 30.0f;              // the owner's lift, m/s over one step
constexpr int kAngleRot = 180;              // the sight points where bolts go: against the aim
constexpr float kMass = 0.7f;
constexpr float kBodyDamage = 0.04f;

struct BoltTuning {
  float speed;        // SpeedBullet, N s per unit of aim
  float mass, gravity, length, width, damage, push;
  Color colour;
  int pool, life;
};
constexpr BoltTuning kBolt{5.1f, 0.15f, 0.25f, 0.8f, 0.06f, 0.09f, 6.0f, {0.62f, 0.5f, 0.36f, 1.0f}, 6, 80};
constexpr BoltTuning kHeavy{8.0f, 0.3f, 0.3f, 1.0f, 0.1f, 0.15f, 10.0f, {0.45f, 0.47f, 0.55f, 1.0f}, 6, 80};
// A bolt that strikes bursts with its own blast, as a heavy melee blow does; the owner's own burst
// is too weak for a weapon that cannot follow up at close range.
constexpr float kBurstPush = 1000.0f, kBurstRadius = 1.0f;
constexpr BoltTuning kNeedle{2.6f, 0.05f, 0.1f, 0.6f, 0.04f, 0.05f, 3.0f, {0.4f, 0.95f, 1.0f, 1.0f}, 10, 70};

// ---- Shape, in the crossbow's own frame: the grip at the origin, the stock along +x.
constexpr float kStockBack = -0.55f, kStockFront = 1.1f, kStockHeight = 0.17f;
constexpr float kProdX = 1.0f, kProdHalf = 0.62f, kProdBulge = 0.16f, kProdWidth = 0.09f;
constexpr float kRestX = 1.0f, kFullDrawX = 0.42f;
constexpr float kNutX = 0.6f;
constexpr float kSightStart = 0.6f, kSightLength = 4.0f, kSightWidth = 0.04f;
constexpr float kIndicSize = 0.15f;

const Color kWood{0.42f, 0.27f, 0.15f, 1.0f};
const Color kSteel{0.6f, 0.63f, 0.7f, 1.0f};
const Color kReady0{1.0f, 0.55f, 0.2f, 1.0f};
const Color kReady1{0.35f, 0.9f, 1.0f, 1.0f};
const Color kFletch{0.95f, 0.95f, 0.9f, 1.0f};

constexpr std::string_view kStringObject = "String";
constexpr std::string_view kNutObject = "Nut";
constexpr std::string_view kSightObject = "Sight";
constexpr std::string_view kIndicObject = "Indicator";
constexpr std::string_view kAttachNames[4] = {"StringEnd1", "StringEnd2", "StringRest", "StringFullDraw"};
constexpr std::string_view kClipShot = "crossbowShot";

constexpr int kOrderSight = 4, kOrderString = 5, kOrderStock = 6, kOrderProd = 7, kOrderIndic = 8, kOrderBolt = 6;

const core::WeaponData& crossbowData() {
  static const core::WeaponData data{{kAutoDuration, kNeedleDuration}, {kCooldown, kCooldown}, {kReady0, kReady1}};
  return data;
}

const core::ParticleConteneur& boltList(const platform::Template& (*bolt)()) {
  // One list per bolt kind; the variant (0 from the fight set-up) picks the entry.
  static const core::ParticleConteneur standard{{&crossbowBoltTemplate()}};
  static const core::ParticleConteneur heavy{{&crossbowHeavyBoltTemplate()}};
  static const core::ParticleConteneur needle{{&crossbowNeedleBoltTemplate()}};
  if (bolt == &crossbowHeavyBoltTemplate) return heavy;
  if (bolt == &crossbowNeedleBoltTemplate) return needle;
  return standard;
}

// A dry snap.
const platform::AudioClipRef& shotClip() {
  static const platform::AudioClipRef clip =
      kit::sweepClip(kClipShot, 0.1f, 0.55f, 1.0f / 520.0f, 1.0f / 180.0f);
  return clip;
}

platform::SceneObject* child(platform::SceneObject& parent, std::string_view name, Vec2 at) {
  platform::SceneObject* o = parent.world().createObject(std::string(name), &parent);
  o->transform().setLocalPosition({at.x, at.y, 0.0f});
  return o;
}

CrossBowShot* addShot(platform::SceneObject& nut, CrossBowCont* controller, platform::RigidBody* body,
                      const platform::Template& (*bolt)(), int pool) {
  auto* shot = nut.addComponent<CrossBowShot>();
  shot->crossbow = controller;
  shot->rb = body;
  shot->shot = shotClip();
  shot->ListPrefabEffect = &boltList(bolt);
  shot->bullets.setSize(pool);
  shot->setEnabled(false);
  return shot;
}

void buildCrossbow(platform::SceneObject& root) {
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  auto* collider = root.addComponent<platform::BoxCollider>();
  collider->setSize({kStockFront - kStockBack, kStockHeight});
  collider->setOffset({(kStockFront + kStockBack) * 0.5f, 0.0f});

  addSprite(root, platform::SpriteShape::RoundedRectangle, {kStockFront - kStockBack, kStockHeight}, kWood,
            kOrderStock, {(kStockFront + kStockBack) * 0.5f, 0.0f})
      ->cornerRadius = 0.05f;
  // The butt drops below the stock, for the shoulder.
  addSprite(root, platform::SpriteShape::Polygon, {}, kWood, kOrderStock)->points = {
      {kStockBack, 0.08f}, {kStockBack + 0.35f, 0.0f}, {kStockBack + 0.2f, -0.25f}, {kStockBack - 0.05f, -0.25f}};
  // The prod: a steel band bowed forward.
  addSprite(root, platform::SpriteShape::Polygon, {}, kSteel, kOrderProd)->points = {
      {kProdX - 0.05f, kProdHalf},        {kProdX + kProdBulge, 0.0f},
      {kProdX - 0.05f, -kProdHalf},       {kProdX - 0.05f - kProdWidth, -kProdHalf},
      {kProdX + kProdBulge - kProdWidth, 0.0f}, {kProdX - 0.05f - kProdWidth, kProdHalf}};

  platform::SceneObject* indic = child(root, kIndicObject, {0.0f, 0.0f});
  auto* indicSprite = addSprite(*indic, platform::SpriteShape::Circle, {kIndicSize, kIndicSize}, kReady0, kOrderIndic);

  const Vec2 attach[4] = {{kProdX - 0.1f, kProdHalf}, {kProdX - 0.1f, -kProdHalf}, {kRestX - 0.05f, 0.0f},
                          {kFullDrawX, 0.0f}};
  platform::SceneObject* ends[4] = {};
  for (int i = 0; i < 4; ++i) ends[i] = child(root, kAttachNames[i], attach[i]);
  platform::SceneObject* string = child(root, kStringObject, {});
  auto* line = string->addComponent<platform::LineRenderer>();
  line->useWorldSpace = true;
  line->setWidth(0.035f);
  line->sortingOrder = kOrderString;
  line->setPositionCount(3);

  platform::SceneObject* sight = child(root, kSightObject, {});
  auto* sightSprite = addSprite(*sight, platform::SpriteShape::Rectangle, {kSightLength, kSightWidth},
                                {0.0f, 1.0f, 1.0f, 0.0f}, kOrderSight, {kSightStart + kSightLength * 0.5f, 0.0f});

  auto* joint = root.addComponent<platform::FixedJoint>();
  joint->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kBodyDamage, {1.0f, 1.5f, 1.2f, 1.0f});

  auto* controller = root.addComponent<CrossBowCont>();
  // The shots sit on the nut: bolts start half a metre ahead of it, along the stock (+x).
  platform::SceneObject* nut = child(root, kNutObject, {kNutX, 0.0f});
  nut->transform().setLocalRotation(-90.0f);
  CrossBowShot* repeat = addShot(*nut, controller, body, &crossbowBoltTemplate, kBolt.pool);
  repeat->SpeedBullet = kBolt.speed;
  controller->abilities[0] = addShot(*nut, controller, body, &crossbowHeavyBoltTemplate, kHeavy.pool);
  controller->abilities[0]->SpeedBullet = kHeavy.speed;
  controller->abilities[1] = addShot(*nut, controller, body, &crossbowNeedleBoltTemplate, kNeedle.pool);
  controller->abilities[1]->SpeedBullet = kNeedle.speed;

  controller->fj = joint;
  controller->weapData = &crossbowData();
  controller->RepeatShots = repeat;
  controller->spIndic = indicSprite;
  controller->ArcFil = line;
  for (int i = 0; i < 4; ++i) controller->AttachFil[i] = ends[i];
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  controller->dash = kDash;
  controller->viseurPoint = sight;
  controller->viseur = sightSprite;
  controller->SHOT_TIME = kShotTime;
  controller->angleRot = kAngleRot;
  controller->drawString({});

  root.setActive(false);
}

void buildBolt(platform::SceneObject& root, const BoltTuning& t) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(t.mass);
  body->setGravityScale(t.gravity);
  root.addComponent<platform::CapsuleCollider>()->setSize({t.width * 1.6f, t.length});

  const float half = t.length * 0.5f;
  addSprite(root, platform::SpriteShape::Rectangle, {t.width, t.length * 0.85f}, t.colour, kOrderBolt,
            {0.0f, -t.length * 0.075f});
  addSprite(root, platform::SpriteShape::Polygon, {}, kSteel, kOrderBolt)->points = {
      {-t.width * 1.3f, half - t.length * 0.15f}, {t.width * 1.3f, half - t.length * 0.15f}, {0.0f, half}};
  addSprite(root, platform::SpriteShape::Polygon, {}, kFletch, kOrderBolt)->points = {
      {0.0f, -half + 0.15f}, {t.width * 1.2f, -half}, {-t.width * 1.2f, -half}};

  auto* hit = kit::addHit(root, t.damage, {t.push * 0.5f, t.push * 1.2f, t.push, t.push * 0.8f});
  hit->hineriteExplPlayer = false;
  hit->ColPartPrefab = &crossbowBoltBurstTemplate();

  auto* flight = root.addComponent<ArrowFlight>();
  flight->body = body;
  flight->lifeSteps = t.life;

  root.addComponent<core::AdaptCollision>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
}

// The burst of a bolt's hit, one per pooled bolt (made when the pool is filled): particles, and
// a blast that pushes the enemies away from the hit; the hit set-up turns its mask to the team.
void buildBurst(platform::SceneObject& root) { kit::buildHitBurst(root, kSteel, kBurstPush, kBurstRadius); }

}  // namespace

const platform::Template& crossbowBoltBurstTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(crossbow_settings::kBoltBurstTemplate), buildBurst);
  return *t;
}

const platform::Template& crossbowTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(crossbow_settings::kCrossbowTemplate), buildCrossbow);
  return *t;
}

const platform::Template& crossbowBoltTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(crossbow_settings::kBoltTemplate), [](platform::SceneObject& root) { buildBolt(root, kBolt); });
  return *t;
}

const platform::Template& crossbowHeavyBoltTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(crossbow_settings::kHeavyBoltTemplate), [](platform::SceneObject& root) { buildBolt(root, kHeavy); });
  return *t;
}

const platform::Template& crossbowNeedleBoltTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(crossbow_settings::kNeedleBoltTemplate),
                                               [](platform::SceneObject& root) { buildBolt(root, kNeedle); });
  return *t;
}

}  // namespace weapons
