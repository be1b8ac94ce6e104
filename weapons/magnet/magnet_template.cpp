// The magnet's build. Design notes on the tuning:
// - A horseshoe on a free hinge at its top, the poles pointing down its own -y: the handling force
//   (40 N per unit, only while held) leads it along the stick, so the poles face the aim, and the
//   powers turn it to the aim + 90 degrees for the same reason.
// - Fields push every body of a fighter they overlap, once per body (a fighter has a dozen): 10 to
//   15 N a body moves a whole fighter at 10 to 16 m/s^2, a strong tug that a walking fighter can
//   still fight.
// - Throw: 20 m/s along the aim; stuck where it lands, it pulls enemies in for 1.5 s, then flies
//   home. Grab field: a 2.2 m field that drifts an eighth of the way to 3.5 m ahead each step and
//   lasts 1.6 s. Polarity: a 4.5 m beam that pulls until the magnet touches something, then pushes
//   0.2 s later; the owner's falls are halved meanwhile, so it doubles as a parachute.
#include "weapons/magnet/magnet_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/magnet/launch_magnet.hpp"
#include "weapons/magnet/magnet_cont.hpp"
#include "weapons/magnet/magnet_grab.hpp"
#include "weapons/magnet/magnet_settings.hpp"
#include "weapons/magnet/polarise_magnet.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds, newtons)
constexpr int kThrowDuration = 150, kGrabDuration = 80, kPolarityDuration = 120;  // WeaponData.ActiveDuration
constexpr int kThrowCooldown = 120, kGrabCooldown = 110, kPolarityCooldown = 150; // WeaponData.Cooldown
constexpr float kManiement = 2000.0f;   // magnetCont.maniment: 40 N per unit of stick
constexpr float kMass = 0.9f;
constexpr float kAngularDrag = 2.0f;
constexpr float kDamage = 0.08f;
constexpr float kChocWeapon = 2.0f, kChocHead = 3.0f, kChocMember = 2.5f, kChocSmallMember = 2.0f;
constexpr float kLaunchSpeed = 18.0f;   // LaunchMagnet.LaunchSpeed: 20 m/s for 0.9 kg
constexpr float kRatio = 8.0f;          // magnetGrab.ratio
constexpr Vec2 kGrabTarget{0.0f, -3.5f};  // magnetGrab.PosGrab, in the magnet's frame
constexpr float kPowerMagn = 15.0f;     // polariseMagnet.powerMagn, N a body
constexpr float kRotCor = 90.0f;        // polariseMagnet.rotCor: the poles (-y) along the aim
constexpr float kThrowPull = -10.0f, kGrabPull = -12.0f;
constexpr int kThrowFieldLife = 75, kGrabFieldLife = 80;
constexpr float kThrowFieldRadius = 3.5f, kGrabFieldRadius = 2.2f;
constexpr Vec2 kBeamSize{2.6f, 4.5f};

// ---- Shape, in the magnet's own frame: the hinge at the top (origin), the poles down along -y.
constexpr float kHalfWidth = 0.5f, kTop = 0.1f, kBottom = -1.0f, kArm = 0.3f, kInnerTop = -0.3f;
constexpr float kKeeperHeight = 0.2f;

const Color kSteel{0.6f, 0.62f, 0.66f, 1.0f};
const Color kThrowReady{1.0f, 0.6f, 0.15f, 1.0f};
const Color kGrabReady{0.2f, 0.9f, 1.0f, 1.0f};
const Color kPolarityReady{1.0f, 0.3f, 0.9f, 1.0f};
const Color kPull{0.3f, 0.6f, 1.0f, 0.3f};
const Color kPush{1.0f, 0.35f, 0.3f, 0.3f};
const Color kField{0.7f, 0.5f, 1.0f, 0.25f};

constexpr std::string_view kBodyObject = "Horseshoe";
constexpr std::string_view kKeeperObject = "Keeper";
constexpr std::string_view kTargetObject = "GrabTarget";
constexpr std::string_view kBeamObject = "Beam";
constexpr std::string_view kAttractObject = "Attract";
constexpr std::string_view kRejectObject = "Reject";
constexpr std::string_view kClipLaunch = "magnetLaunch";
constexpr std::string_view kClipField = "magnetField";
constexpr std::string_view kClipPull = "magnetPull";
constexpr std::string_view kClipPush = "magnetPush";

constexpr int kOrderKeeper = 6, kOrderMagnet = 7, kOrderField = 5;

const core::WeaponData& magnetData() {
  static const core::WeaponData data{{kThrowDuration, kGrabDuration, kPolarityDuration},
                                     {kThrowCooldown, kGrabCooldown, kPolarityCooldown},
                                     {kThrowReady, kGrabReady, kPolarityReady}};
  return data;
}

constexpr std::array<Color, 4> kTeamColours{Color{0.3f, 0.55f, 1.0f, 1.0f}, Color{1.0f, 0.3f, 0.25f, 1.0f},
                                            Color{0.35f, 0.9f, 0.4f, 1.0f}, Color{0.75f, 0.4f, 1.0f, 1.0f}};

const core::ParticleConteneur& throwFields() {
  static const core::ParticleConteneur list{{&magnetThrowFieldTemplate()}};
  return list;
}
// Entry variant + 1 is the grab field: entry 0 is never read.
const core::ParticleConteneur& grabFields() {
  static const core::ParticleConteneur list{{nullptr, &magnetGrabFieldTemplate()}};
  return list;
}
const core::ParticleConteneur& polarityFields() {
  static const core::ParticleConteneur list{{&magnetPolarityFieldTemplate()}};
  return list;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

uint32_t enemyBodies() {
  return core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
         core::layers::bit(core::layers::kBody[3]);
}

void buildMagnet(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* box = root.addComponent<platform::BoxCollider>();
  box->setSize({kHalfWidth * 2.0f, kTop - kBottom});
  box->setOffset({0.0f, (kTop + kBottom) * 0.5f});

  platform::SceneObject* shoe = world.createObject(std::string(kBodyObject), &root);
  auto* spWeap = addSprite(*shoe, platform::SpriteShape::Polygon, {}, kTeamColours[0], kOrderMagnet);
  const float inner = kHalfWidth - kArm;
  spWeap->points = {{-kHalfWidth, kBottom}, {-kHalfWidth, kTop},  {kHalfWidth, kTop},  {kHalfWidth, kBottom},
                    {inner, kBottom},       {inner, kInnerTop},   {-inner, kInnerTop}, {-inner, kBottom}};
  platform::SceneObject* keeper = world.createObject(std::string(kKeeperObject), &root);
  auto* sp = addSprite(*keeper, platform::SpriteShape::Rectangle, {kHalfWidth * 2.0f + 0.06f, kKeeperHeight},
                       kThrowReady, kOrderKeeper, {0.0f, kBottom + kKeeperHeight * 0.5f});
  addSprite(*keeper, platform::SpriteShape::Rectangle, {kHalfWidth * 2.0f, 0.1f}, kSteel, kOrderMagnet + 1,
            {0.0f, kTop - 0.05f});

  platform::SceneObject* target = world.createObject(std::string(kTargetObject), &root);
  target->transform().setLocalPosition({kGrabTarget.x, kGrabTarget.y, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* telep = root.addComponent<core::teleportable>();
  telep->setEnabled(false);

  auto* controller = root.addComponent<magnetCont>();

  auto* launch = root.addComponent<LaunchMagnet>();
  launch->magn = controller;
  launch->rbMagn = body;
  launch->telep = telep;
  launch->launch = clip(kClipLaunch, 0.3f, 0.4f, 1.0f / 300.0f, 1.0f / 700.0f);
  launch->ListPrefabEffect = &throwFields();
  launch->LaunchSpeed = kLaunchSpeed;
  launch->setEnabled(false);

  auto* grab = root.addComponent<magnetGrab>();
  grab->magn = controller;
  grab->rbMagn = body;
  grab->champ = clip(kClipField, 0.5f, 0.4f, 1.0f / 110.0f, 1.0f / 140.0f);
  grab->ListPrefabEffect = &grabFields();
  grab->PosGrab = &target->transform();
  grab->ratio = kRatio;
  grab->setEnabled(false);

  auto* polarity = root.addComponent<polariseMagnet>();
  polarity->magn = controller;
  polarity->rbMagn = body;
  polarity->magnAttire = clip(kClipPull, 0.4f, 0.4f, 1.0f / 160.0f, 1.0f / 90.0f);
  polarity->magnEloigne = clip(kClipPush, 0.4f, 0.4f, 1.0f / 90.0f, 1.0f / 160.0f);
  polarity->ListPrefabEffect = &polarityFields();
  polarity->powerMagn = kPowerMagn;
  polarity->rotCor = kRotCor;
  polarity->colCh = {kPull, kPush};
  polarity->setEnabled(false);

  controller->Abilities = {launch, grab, polarity};
  controller->hj = hinge;
  controller->weapData = &magnetData();
  controller->sp = sp;
  controller->spWeap = spWeap;
  controller->colTeam = kTeamColours;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

// A round field that pulls enemies to its centre and switches itself off after `life` steps.
void buildRoundField(platform::SceneObject& root, float radius, float pull, int life, bool ownBody) {
  root.setLayer(core::layers::kWeapon[0]);
  if (ownBody) root.addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  auto* area = root.addComponent<platform::CircleCollider>();
  area->setRadius(radius);
  area->setTrigger(true);
  addSprite(root, platform::SpriteShape::Circle, {radius * 2.0f, radius * 2.0f}, kField, kOrderField);
  addSprite(root, platform::SpriteShape::Circle, {radius * 0.6f, radius * 0.6f}, kField, kOrderField);
  auto* pullIn = root.addComponent<platform::PointEffector>();
  pullIn->setForceMagnitude(pull);
  pullIn->setColliderMask(enemyBodies());
  root.addComponent<core::DestroyInTime>()->timeToDesactive = life;
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->PointEff.push_back(pullIn->ref<platform::PointEffector>());
}

void buildPolarityField(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.setLayer(core::layers::kWeapon[0]);
  auto* beam = root.addComponent<platform::BoxCollider>();
  beam->setSize(kBeamSize);
  beam->setOffset({0.0f, -kBeamSize.y * 0.5f});
  beam->setTrigger(true);
  auto* push = root.addComponent<platform::AreaEffector>();
  push->setForceAngle(-90.0f);  // along the poles: + pushes away from the magnet, - pulls to it
  push->setColliderMask(enemyBodies());

  platform::SceneObject* look = world.createObject(std::string(kBeamObject), &root);
  addSprite(*look, platform::SpriteShape::RoundedRectangle, kBeamSize, kPull, kOrderField, {0.0f, -kBeamSize.y * 0.5f})
      ->cornerRadius = 0.6f;
  platform::SceneObject* attract = world.createObject(std::string(kAttractObject), &root);
  platform::SceneObject* reject = world.createObject(std::string(kRejectObject), &root);
  for (int i = 1; i <= 3; ++i) {
    const float y = -kBeamSize.y * static_cast<float>(i) / 4.0f;
    const float w = 0.5f + 0.15f * static_cast<float>(i);
    addSprite(*attract, platform::SpriteShape::Capsule, {w, 0.1f}, Color{0.6f, 0.8f, 1.0f, 0.7f}, kOrderField + 1,
              {0.0f, y});
    addSprite(*reject, platform::SpriteShape::Capsule, {1.4f - w, 0.1f}, Color{1.0f, 0.7f, 0.6f, 0.7f},
              kOrderField + 1, {0.0f, y});
  }
  reject->setActive(false);

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->areaEff.push_back(push->ref<platform::AreaEffector>());
}

}  // namespace

const platform::Template& magnetTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(magnet_settings::kMagnetTemplate), buildMagnet);
  return *t;
}

const platform::Template& magnetThrowFieldTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(magnet_settings::kThrowFieldTemplate), [](platform::SceneObject& root) {
        buildRoundField(root, kThrowFieldRadius, kThrowPull, kThrowFieldLife, false);
      });
  return *t;
}

const platform::Template& magnetGrabFieldTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(magnet_settings::kGrabFieldTemplate), [](platform::SceneObject& root) {
        buildRoundField(root, kGrabFieldRadius, kGrabPull, kGrabFieldLife, true);
      });
  return *t;
}

const platform::Template& magnetPolarityFieldTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(magnet_settings::kPolarityFieldTemplate), buildPolarityField);
  return *t;
}

}  // namespace weapons
