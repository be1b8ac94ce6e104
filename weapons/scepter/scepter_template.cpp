// The scepter's build. Design notes on the tuning:
// - A 1.6 m handle held at its foot on a free hinge and an orb head welded on its top: the
//   handling force (45 N per unit of stick) on the head makes the scepter point along the stick.
//   Both parts hit, the head harder.
// - Three powers, one drawn at random after each cooldown (1.8 s), shown by the colour of the
//   sparkles the head gives off (new sparkles only: the old ones keep their colour):
//   0 (gold) a bolt thrown against the stick, the slingshot rule, fast and light;
//   1 (cyan) a ray shot along the scepter, where it points, quicker still, with a little recoil;
//   2 (violet) a wisp the owner keeps steering with the stick for 2.4 s: slow to start, it
//     speeds up and curls after the aim, pushing the fighters it touches.
#include "weapons/scepter/scepter_template.hpp"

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
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/scepter/scepter_cont.hpp"
#include "weapons/scepter/scepter_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/joystick_follow.hpp"
#include "weapons/shared/round_shot.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 90;            // WeaponData.Cooldown[0..2]: 1.8 s
constexpr int kShotDuration = 5;         // WeaponData.ActiveDuration[0..2]
constexpr float kManiement = 2250.0f;    // maniement: 45 N per unit of stick
constexpr float kHeadMass = 0.4f, kHandleMass = 0.3f;
constexpr float kAngularDrag = 4.0f;
constexpr float kHeadDamage = 0.07f, kHandleDamage = 0.04f;
constexpr float kChocHead = 3.0f, kChocHandle = 1.5f;

using ShotTuning = kit::RoundShotTuning;
constexpr ShotTuning kBolt{0.15f, 0.05f, 0.2f, 0.06f, 6.0f, {1.0f, 0.8f, 0.25f, 1.0f}, 60};
constexpr ShotTuning kRay{0.1f, 0.04f, 0.0f, 0.05f, 4.0f, {0.35f, 0.95f, 1.0f, 1.0f}, 40};
constexpr ShotTuning kWisp{0.28f, 0.12f, 0.0f, 0.05f, 8.0f, {0.78f, 0.45f, 1.0f, 1.0f}, 120};
constexpr float kBoltImpulse = 1.0f;     // 20 m/s at full pull
constexpr float kRayImpulse = 1.0f;      // 25 m/s along the scepter
constexpr float kRayRecoil = 12.0f;
constexpr float kWispImpulse = 0.6f;     // 5 m/s at full pull, then steered
constexpr float kWispSteer = 6.0f;       // JoystickFollow.speed, N per unit of aim
constexpr int kBoltPool = 3, kRayPool = 3, kWispPool = 2;
constexpr float kShotAfterHit = 0.04f;

// ---- Shape: the head's centre at the origin, the handle from the grip (kHeadAbove below) up to it.
constexpr float kHeadAbove = 1.6f, kHandleWidth = 0.12f;
constexpr float kOrbSize = 0.42f;

const Color kGoldColour{0.85f, 0.66f, 0.25f, 1.0f};
const Color kOrbColour{0.55f, 0.25f, 0.75f, 1.0f};

constexpr std::string_view kHandleObject = "Handle";
constexpr std::string_view kSparkleObject = "Sparkles";
constexpr std::string_view kClipZap = "scepterZap";

constexpr int kOrderHandle = 6, kOrderHead = 7, kOrderSparkle = 8, kOrderShot = 9;

const core::WeaponData& scepterData() {
  static const core::WeaponData data{{kShotDuration, kShotDuration, kShotDuration},
                                     {kCooldown, kCooldown, kCooldown},
                                     {kBolt.colour, kRay.colour, kWisp.colour}};
  return data;
}

const core::ColorSheme& powerColours() {
  static const core::ColorSheme colours{{kBolt.colour, kRay.colour, kWisp.colour}};
  return colours;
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
  const kit::RoundShotParts shot = kit::buildRoundShot(root, t, kOrderShot);
  if (steered) {
    auto* follow = root.addComponent<JoystickFollow>();
    follow->rb = shot.body;
    follow->speed = kWispSteer;
    follow->sprite = shot.sprite;
  } else {
    root.addComponent<DestroyOnHit>()->TimeDestroy = kShotAfterHit;
  }
}

const core::ParticleConteneur& bolts() {
  static const core::ParticleConteneur list{{&scepterBoltTemplate()}};
  return list;
}
const core::ParticleConteneur& rays() {
  static const core::ParticleConteneur list{{&scepterRayTemplate()}};
  return list;
}
const core::ParticleConteneur& wisps() {
  static const core::ParticleConteneur list{{&scepterWispTemplate()}};
  return list;
}

InstanteProjectil* addShotPower(platform::SceneObject& root, platform::RigidBody* body,
                                const core::ParticleConteneur& list, int pool, float impulse) {
  return kit::addRoundShotPower(root, body, list, pool, impulse, zap());
}

void buildScepter(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  // The head: the weapon object.
  auto* head = root.addComponent<platform::RigidBody>();
  head->setMass(kHeadMass);
  head->setAngularDrag(kAngularDrag);
  root.addComponent<platform::CircleCollider>()->setRadius(kOrbSize * 0.5f);
  auto* crown = root.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kGoldColour);
  crown->points = {{-0.3f, -0.15f}, {0.3f, -0.15f}, {0.34f, 0.2f}, {0.15f, 0.05f}, {0.0f, 0.32f}, {-0.15f, 0.05f}, {-0.34f, 0.2f}};
  crown->sortingOrder = kOrderHead;
  auto* orb = root.addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{kOrbSize, kOrbSize}, kOrbColour);
  orb->offset = {0.0f, 0.05f};
  orb->sortingOrder = kOrderHead + 1;
  core::CollisionWeapon* headHit = addHit(root, kHeadDamage, kChocHead);

  platform::SceneObject* sparkles = world.createObject(std::string(kSparkleObject), &root);
  auto* ps = sparkles->addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 25.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.3f, 0.6f);
  ps->startSize = platform::MinMaxFloat::between(0.06f, 0.14f);
  ps->startSpeed = platform::MinMaxFloat::between(0.3f, 0.9f);
  ps->emitRadius = kOrbSize * 0.5f;
  ps->worldSpace = true;
  ps->sortingOrder = kOrderSparkle;

  // The handle, with the hinge to the hand at its foot (its origin).
  platform::SceneObject* handle = world.createObject(std::string(kHandleObject), &root);
  handle->tag = std::string(core::settings::kTagWeaponPart);
  handle->setLayer(core::layers::kWeapon[0]);
  handle->transform().setLocalPosition({0.0f, -kHeadAbove, 0.0f});
  auto* handleBody = handle->addComponent<platform::RigidBody>();
  handleBody->setMass(kHandleMass);
  handleBody->setAngularDrag(kAngularDrag);
  auto* handleCollider = handle->addComponent<platform::CapsuleCollider>();
  handleCollider->setSize({kHandleWidth, kHeadAbove});
  handleCollider->setOffset({0.0f, kHeadAbove * 0.5f});
  auto* rod = handle->addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle,
                                                     Vec2{kHandleWidth, kHeadAbove}, kGoldColour);
  rod->offset = {0.0f, kHeadAbove * 0.5f};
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
  weld->setConnectedAnchor({0.0f, kHeadAbove});

  InstanteProjectil* bolt = addShotPower(root, head, bolts(), kBoltPool, kBoltImpulse);
  InstanteProjectil* ray = addShotPower(root, head, rays(), kRayPool, kRayImpulse);
  ray->DirArme = true;  // along the scepter: the head's own up axis
  ray->defaultRot = 0.0f;
  ray->yRatioRel = 1.0f;
  ray->Recoil = true;
  ray->recoilForce = kRayRecoil;
  InstanteProjectil* wisp = addShotPower(root, head, wisps(), kWispPool, kWispImpulse);

  auto* controller = root.addComponent<ScepterCont>();
  controller->hj = hinge;
  controller->weapData = &scepterData();
  controller->colSch = &powerColours();
  controller->Abilities = {bolt, ray, wisp};
  controller->spParticles = ps;
  controller->colWeap = headHit;
  controller->colWeap2 = handleHit;
  controller->Rb = head;
  controller->rbManche = handleBody;
  controller->headAbove = kHeadAbove;
  controller->maniement = kManiement;

  root.setActive(false);
}

const platform::Template& shotTemplate(std::string_view name, const ShotTuning& t, bool steered) {
  return *platform::TemplateRegistry::global().add(
      std::string(name), [&t, steered](platform::SceneObject& root) { buildShot(root, t, steered); });
}

}  // namespace

const platform::Template& scepterTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(scepter_settings::kScepterTemplate), buildScepter);
  return *t;
}

const platform::Template& scepterBoltTemplate() {
  static const platform::Template& t = shotTemplate(scepter_settings::kScepterBoltTemplate, kBolt, false);
  return t;
}

const platform::Template& scepterRayTemplate() {
  static const platform::Template& t = shotTemplate(scepter_settings::kScepterRayTemplate, kRay, false);
  return t;
}

const platform::Template& scepterWispTemplate() {
  static const platform::Template& t = shotTemplate(scepter_settings::kScepterWispTemplate, kWisp, true);
  return t;
}

}  // namespace weapons
