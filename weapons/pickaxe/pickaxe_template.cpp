// The pickaxe's build. Design notes on the tuning:
// - A 2.5 m handle hangs from the hand with a heavy pick head (1.1 kg) welded at its foot: the
//   handling force (38 N per unit of stick) on the head swings it round like a hammer, slowly, and
//   the head hits hard with a strong push (the controller sets it to 1035 N over 1.1 m).
// - Three powers, one drawn at random after each cooldown (3 s); its indicator floats above the
//   owner's head, and a spark on the pick shows while a power is ready:
//   0 a spray of rock shard thrown against the stick, the slingshot rule;
//   1 a spark shot along the pick's own axis, from the head outwards, with a recoil;
//   2 a boulder thrown against the stick, slow and heavy, falling.
#include "weapons/pickaxe/pickaxe_template.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/fixed_joint.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/pickaxe/pickaxe_cont.hpp"
#include "weapons/pickaxe/pickaxe_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/round_shot.hpp"
#include "weapons/shared/suiveur.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 150;           // WeaponData.Cooldown[0..2]: 3 s
constexpr int kShotDuration = 5;         // WeaponData.ActiveDuration[0..2]
constexpr float kManiement = 1900.0f;    // maniement: 38 N per unit of stick
constexpr float kHeadMass = 1.1f, kHandleMass = 0.4f;
constexpr float kAngularDrag = 2.0f;
constexpr float kHeadDamage = 0.11f, kHandleDamage = 0.04f;
constexpr float kChocHead = 2.5f, kChocHandle = 1.5f;

using ShotTuning = kit::RoundShotTuning;
constexpr ShotTuning kBolt{0.14f, 0.06f, 0.6f, 0.05f, 5.0f, {0.62f, 0.55f, 0.5f, 1.0f}, 60};
constexpr ShotTuning kRay{0.1f, 0.04f, 0.0f, 0.05f, 4.0f, {1.0f, 0.85f, 0.3f, 1.0f}, 35};
constexpr ShotTuning kWisp{0.4f, 0.5f, 0.8f, 0.12f, 12.0f, {0.5f, 0.42f, 0.36f, 1.0f}, 80};
constexpr float kBoltImpulse = 1.1f;     // 18 m/s at full pull
constexpr float kRayImpulse = 0.9f;      // 22 m/s along the pick
constexpr float kRayRecoil = 18.0f;
constexpr float kWispImpulse = 5.0f;     // 10 m/s at full pull
constexpr int kBoltPool = 3, kRayPool = 3, kWispPool = 2;
constexpr float kShotAfterHit = 0.04f;

// ---- Shape: the head's centre at the origin, the handle from the grip (kHangBelow above) down to it.
constexpr float kHangBelow = 2.5f, kHandleWidth = 0.14f;
constexpr float kPickSpan = 1.3f, kPickThickness = 0.24f;
constexpr float kIndicAbove = 1.5f, kIndicSpeed = 10.0f;  // suiveur: height above the head, gain
constexpr float kIndicSize = 0.3f, kMarkSize = 0.16f;

const Color kWoodColour{0.5f, 0.33f, 0.17f, 1.0f};
const Color kIronColour{0.5f, 0.52f, 0.56f, 1.0f};
const Color kFiredColour{0.35f, 0.35f, 0.38f, 1.0f};  // the ready sprite after a firing (col[0])
const Color kMarkColour{1.0f, 0.9f, 0.4f, 1.0f};

constexpr std::string_view kHandleObject = "Handle";
constexpr std::string_view kMarkObject = "ReadyMark";
constexpr std::string_view kFollowerObject = "Indicators";
constexpr std::string_view kIndicatorObject = "Indicator";
constexpr std::string_view kClipZap = "pickaxeClang";

constexpr int kOrderHandle = 6, kOrderHead = 7, kOrderSparkle = 8, kOrderShot = 9;

const core::WeaponData& pickaxeData() {
  static const core::WeaponData data{{kShotDuration, kShotDuration, kShotDuration},
                                     {kCooldown, kCooldown, kCooldown},
                                     {kFiredColour, kFiredColour, kFiredColour}};
  return data;
}

const platform::AudioClipRef& zap() {
  static const platform::AudioClipRef c =
      kit::sweepClip(kClipZap, 0.16f, 0.4f, 1.0f / 1200.0f, 1.0f / 400.0f);
  return c;
}

core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, float choc) {
  return kit::addHit(o, damage, {choc * 0.6f, choc, choc, choc});
}

void buildShot(platform::SceneObject& root, const ShotTuning& t, bool steered) {
  kit::buildRoundShot(root, t, kOrderShot);
  if (!steered) root.addComponent<DestroyOnHit>()->TimeDestroy = kShotAfterHit;  // the boulder rolls on
}

const core::ParticleConteneur& bolts() {
  static const core::ParticleConteneur list{{&pickaxeShardTemplate()}};
  return list;
}
const core::ParticleConteneur& rays() {
  static const core::ParticleConteneur list{{&pickaxeSparkTemplate()}};
  return list;
}
const core::ParticleConteneur& wisps() {
  static const core::ParticleConteneur list{{&pickaxeBoulderTemplate()}};
  return list;
}

InstanteProjectil* addShotPower(platform::SceneObject& root, platform::RigidBody* body,
                                const core::ParticleConteneur& list, int pool, float impulse) {
  return kit::addRoundShotPower(root, body, list, pool, impulse, zap());
}

void buildPickaxe(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  // The head: the weapon object, a pick across the handle's foot.
  auto* head = root.addComponent<platform::RigidBody>();
  head->setMass(kHeadMass);
  head->setAngularDrag(kAngularDrag);
  auto* headCollider = root.addComponent<platform::CapsuleCollider>();
  headCollider->setDirection(platform::CapsuleDirection::Horizontal);
  headCollider->setSize({kPickSpan, kPickThickness});
  auto* pick = root.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kIronColour);
  const float h = kPickSpan * 0.5f, t = kPickThickness * 0.5f;
  pick->points = {{-h, -0.1f}, {-h * 0.4f, t}, {h * 0.4f, t}, {h, -0.1f}, {h * 0.35f, -t * 0.3f}, {-h * 0.35f, -t * 0.3f}};
  pick->sortingOrder = kOrderHead;
  core::CollisionWeapon* headHit = addHit(root, kHeadDamage, kChocHead);
  auto* readySprite = root.addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{0.16f, 0.16f},
                                                          PickaxeCont::kReadyWhite);
  readySprite->sortingOrder = kOrderHead + 1;
  platform::SceneObject* mark = world.createObject(std::string(kMarkObject), &root);
  mark->transform().setLocalPosition({h * 0.9f, 0.05f, 0.0f});
  auto* markSprite = mark->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{kMarkSize, kMarkSize},
                                                          kMarkColour);
  markSprite->sortingOrder = kOrderSparkle;

  // The handle, with the hinge to the hand at its top (its origin).
  platform::SceneObject* handle = world.createObject(std::string(kHandleObject), &root);
  handle->tag = std::string(core::settings::kTagWeaponPart);
  handle->setLayer(core::layers::kWeapon[0]);
  handle->transform().setLocalPosition({0.0f, kHangBelow, 0.0f});
  auto* handleBody = handle->addComponent<platform::RigidBody>();
  handleBody->setMass(kHandleMass);
  handleBody->setAngularDrag(kAngularDrag);
  auto* handleCollider = handle->addComponent<platform::CapsuleCollider>();
  handleCollider->setSize({kHandleWidth, kHangBelow});
  handleCollider->setOffset({0.0f, -kHangBelow * 0.5f});
  auto* rod = handle->addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle,
                                                     Vec2{kHandleWidth, kHangBelow}, kWoodColour);
  rod->offset = {0.0f, -kHangBelow * 0.5f};
  rod->cornerRadius = kHandleWidth * 0.4f;
  rod->sortingOrder = kOrderHandle;
  core::CollisionWeapon* handleHit = addHit(*handle, kHandleDamage, kChocHandle);
  auto* hinge = handle->addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  hinge->setAutoConnectedAnchor(false);
  hinge->setConnectedAnchor({0.0f, 0.0f});

  auto* weld = root.addComponent<platform::FixedJoint>();
  weld->setConnectedBody(handleBody);
  weld->setAutoConnectedAnchor(false);
  weld->setAnchor({0.0f, 0.0f});
  weld->setConnectedAnchor({0.0f, -kHangBelow});

  // The indicators, carried above the owner's head by a follower.
  platform::SceneObject* follower = world.createObject(std::string(kFollowerObject), &root);
  auto* suiv = follower->addComponent<suiveur>();
  suiv->delay = kIndicAbove;
  suiv->speed = kIndicSpeed;
  const Color indicColours[] = {kBolt.colour, kRay.colour, kWisp.colour};
  std::array<platform::SceneObject*, 3> indicators{};
  for (size_t i = 0; i < 3; ++i) {
    platform::SceneObject* o = world.createObject(std::string(kIndicatorObject) + std::to_string(i), follower);
    auto* icon = o->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{kIndicSize, kIndicSize},
                                                   indicColours[i]);
    icon->sortingOrder = kOrderSparkle;
    o->setActive(false);
    indicators[i] = o;
  }

  InstanteProjectil* shard = addShotPower(root, head, bolts(), kBoltPool, kBoltImpulse);
  InstanteProjectil* spark = addShotPower(root, head, rays(), kRayPool, kRayImpulse);
  spark->DirArme = true;  // along the pick, from the head outwards
  spark->defaultRot = 0.0f;
  spark->xRatioRel = 1.0f;
  spark->Recoil = true;
  spark->recoilForce = kRayRecoil;
  InstanteProjectil* boulder = addShotPower(root, head, wisps(), kWispPool, kWispImpulse);

  auto* controller = root.addComponent<PickaxeCont>();
  controller->hj = hinge;
  controller->weapData = &pickaxeData();
  controller->indic = indicators;
  controller->Abilities = {shard, spark, boulder};
  controller->sps = {readySprite, markSprite};
  controller->sp = readySprite;
  controller->colWeap = headHit;
  controller->colWeap2 = handleHit;
  controller->Rb = head;
  controller->rbManche = handleBody;
  controller->suiv = suiv;
  controller->hangBelow = kHangBelow;
  controller->maniement = kManiement;

  root.setActive(false);
}

const platform::Template& shotTemplate(std::string_view name, const ShotTuning& t, bool steered) {
  return *platform::TemplateRegistry::global().add(
      std::string(name), [&t, steered](platform::SceneObject& root) { buildShot(root, t, steered); });
}

}  // namespace

const platform::Template& pickaxeTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(pickaxe_settings::kPickaxeTemplate), buildPickaxe);
  return *t;
}

const platform::Template& pickaxeShardTemplate() {
  static const platform::Template& t = shotTemplate(pickaxe_settings::kPickaxeShardTemplate, kBolt, false);
  return t;
}

const platform::Template& pickaxeSparkTemplate() {
  static const platform::Template& t = shotTemplate(pickaxe_settings::kPickaxeSparkTemplate, kRay, false);
  return t;
}

const platform::Template& pickaxeBoulderTemplate() {
  static const platform::Template& t = shotTemplate(pickaxe_settings::kPickaxeBoulderTemplate, kWisp, true);
  return t;
}

}  // namespace weapons
