// The bazooka's build. Design notes on the tuning:
// - The tube lies along the bazooka's own y, its muzzle at -y (1.75 m out, where the blast shows)
//   and its back end behind the hand; the hand holds the grip, on a free hinge at (kGripX, 0).
//   Most of the tube is ahead of the grip, so the handling force, against the stick (negative
//   gain), swings the muzzle to where every shot goes: against the stick, the slingshot rule.
// - The picture is drawn along its own x and turned to lie along the tube; the grip and the sight
//   are off the tube's axis, so the controller's up-down flip and the mirrored hinge anchor keep
//   the grip below the tube on either side.
// - Auto-fire: a small rocket every 0.24 s along the tube, bursting with a blast of its own on a hit while the stick is held. The power: a
//   banana lobbed at 14 m/s at full pull that lands and lies as a trap; a fighter who steps on it
//   spins for 1.2 s, and it goes 1 s after the last touch (or after 5 s untouched). Three bananas
//   in turn, one every 1.8 s. Firing kicks the fighter along the banana, or, with the stick
//   steeply down, rocket-jumps them.
#include "weapons/bazooka/bazooka_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/bazooka/banana.hpp"
#include "weapons/bazooka/bazooka_banana.hpp"
#include "weapons/bazooka/bazooka_cont.hpp"
#include "weapons/bazooka/bazooka_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;
using kit::sweepClip;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds, newtons)
constexpr int kCooldown = 90;          // WeaponData.Cooldown[0]: a banana every 1.8 s
constexpr int kBananaDuration = 12;     // WeaponData.ActiveDuration[0]: covers the 9 steps of a jump
constexpr float kManiement = -3500.0f;  // BazookaCont.maniement: 70 N per unit of stick, against it
constexpr int kTimeRepeatShoot = 12;    // 0.24 s between rockets
constexpr float kMass = 0.9f, kAngularDrag = 4.0f;
constexpr float kDamage = 0.05f, kChoc = 2.0f;  // the tube's own hit component
// The rocket.
constexpr int kRocketPool = 4;
constexpr float kRocketMass = 0.12f, kRocketImpulse = 2.4f;  // 20 m/s along the tube
constexpr float kRocketGravity = 0.1f;
constexpr float kRocketDamage = 0.05f, kRocketChoc = 15.0f;
constexpr int kRocketLife = 45;
constexpr float kRocketAfterHit = 0.04f;
constexpr float kBurstPush = 1000.0f, kBurstRadius = 1.0f;  // the blast of a rocket's hit
// The banana.
constexpr int kBananaPool = 3;
constexpr float kBananaMass = 0.25f, kBananaImpulse = 3.5f;  // 14 m/s at full pull
constexpr float kBananaDamage = 0.06f, kBananaChoc = 5.0f;
constexpr float kBananaStun = 1.2f;   // banana.timeStun, seconds
constexpr int kBananaLife = 250;      // untouched, it goes after 5 s
constexpr float kRecoil = 25.0f;      // BazookaBanana.Recoil: 0.5 m back per unit of aim
constexpr int kBlastLife = 6;

// ---- Shape, in the bazooka's own frame: the tube along y (muzzle at -y), the grip at +x.
constexpr float kTubeFront = -1.85f, kTubeBack = 0.5f, kTubeWidth = 0.36f;
constexpr float kGripX = 0.15f;       // the hinge anchor facing right
constexpr Vec2 kMuzzle{0.0f, -1.95f};
constexpr Vec2 kSightAt{-0.24f, -0.55f};  // the indicator light, on the sight
constexpr float kIndicSize = 0.16f;

const Color kTube{0.33f, 0.42f, 0.25f, 1.0f};
const Color kRim{0.15f, 0.16f, 0.14f, 1.0f};
const Color kReady{1.0f, 0.9f, 0.2f, 1.0f};
const Color kBananaYellow{1.0f, 0.88f, 0.25f, 1.0f};
const Color kBananaTip{0.35f, 0.25f, 0.1f, 1.0f};
const Color kRocketCore{1.0f, 0.75f, 0.35f, 1.0f};
const Color kBlastColour{1.0f, 0.7f, 0.25f, 0.85f};

constexpr std::string_view kPictureObject = "Picture";
constexpr std::string_view kIndicatorObject = "Indicator";
constexpr std::string_view kMuzzleObject = "Muzzle";

constexpr int kOrderTube = 6, kOrderIndic = 7, kOrderShot = 9;

const core::WeaponData& bazookaData() {
  static const core::WeaponData data{{kBananaDuration}, {kCooldown}, {kReady}};
  return data;
}

using kit::teamColours;

const core::ParticleConteneur& rockets() {
  static const core::ParticleConteneur list{{&bazookaRocketTemplate()}};
  return list;
}

// Entry 0 the banana (the pool), entry 1 the muzzle blast.
const core::ParticleConteneur& bananaAndBlast() {
  static const core::ParticleConteneur list{{&bazookaBananaTemplate(), &bazookaBlastTemplate()}};
  return list;
}

core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, float choc) {
  return kit::addHit(o, damage, {choc * 0.5f, choc, choc, choc});
}

// The projectile's link: its layer and hit component take the owner's team, the glow its colour.
void addLink(platform::SceneObject& root, core::CollisionWeapon* hit, platform::Sprite* glow) {
  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = glow->ref<platform::Sprite>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
  root.addComponent<core::AdaptCollision>();
}

void buildRocket(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kRocketMass);
  body->setGravityScale(kRocketGravity);
  body->setConstraints(platform::Constraints::FreezeRotation);
  const Vec2 size{0.14f, 0.45f};
  root.addComponent<platform::CapsuleCollider>()->setSize(size);
  auto* glow = addSprite(root, platform::SpriteShape::Capsule, size * 1.4f, teamColours().Colors[0], kOrderShot);
  addSprite(root, platform::SpriteShape::Capsule, size * 0.7f, kRocketCore, kOrderShot + 1);
  core::CollisionWeapon* hit = addHit(root, kRocketDamage, kRocketChoc);
  hit->hineriteExplPlayer = false;
  hit->ColPartPrefab = &bazookaRocketBurstTemplate();
  addLink(root, hit, glow);
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kRocketLife;
  root.addComponent<DestroyOnHit>()->TimeDestroy = kRocketAfterHit;
}

// A banana lying on its back: a crescent from tip to tip along x, its team outline behind it.
void buildBanana(platform::SceneObject& root) {
  root.setLayer(core::layers::kPowered[0]);  // lands on the ground, meets the other teams
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kBananaMass);
  body->setAngularDrag(2.0f);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({0.75f, 0.26f});
  collider->setDirection(platform::CapsuleDirection::Horizontal);
  const std::vector<Vec2> crescent{{-0.42f, 0.12f}, {-0.2f, -0.08f}, {0.0f, -0.12f}, {0.2f, -0.08f}, {0.42f, 0.12f},
                                   {0.36f, 0.14f},  {0.15f, 0.04f},  {0.0f, 0.02f},  {-0.15f, 0.04f}, {-0.36f, 0.14f}};
  auto* glow = addSprite(root, platform::SpriteShape::Capsule, {0.95f, 0.4f}, teamColours().Colors[0], kOrderShot);
  glow->color.a = 0.45f;
  auto* fruit = addSprite(root, platform::SpriteShape::Polygon, {}, kBananaYellow, kOrderShot + 1);
  fruit->points = crescent;
  addSprite(root, platform::SpriteShape::Circle, {0.07f, 0.07f}, kBananaTip, kOrderShot + 2, {0.41f, 0.13f});
  addSprite(root, platform::SpriteShape::Circle, {0.07f, 0.07f}, kBananaTip, kOrderShot + 2, {-0.41f, 0.13f});
  addLink(root, addHit(root, kBananaDamage, kBananaChoc), glow);
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kBananaLife;
  auto* slip = root.addComponent<banana>();
  slip->rb = body;
  slip->timeStun = kBananaStun;
  slip->PowerAbility = sweepClip("bazookaSlip", 0.25f, 0.4f, 1.0f / 300.0f, 1.0f / 900.0f);
  slip->setEnabled(false);  // lying: it counts only once touched
}

void buildBlast(platform::SceneObject& root) {
  addSprite(root, platform::SpriteShape::Circle, {0.9f, 0.9f}, kBlastColour, kOrderShot + 2);
  addSprite(root, platform::SpriteShape::Circle, {0.45f, 0.45f}, Color{1.0f, 0.95f, 0.7f, 0.9f}, kOrderShot + 3);
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kBlastLife;
  root.addComponent<core::Effect>();
}

void buildBazooka(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kTubeWidth, kTubeBack - kTubeFront});
  collider->setOffset({0.0f, (kTubeFront + kTubeBack) * 0.5f});

  // The picture, drawn along its own x (the muzzle at +x, the grip and sight on either side) and
  // turned so that its x runs down the tube towards the muzzle and its y along the bazooka's x.
  platform::SceneObject* picture = world.createObject(std::string(kPictureObject), &root);
  picture->transform().setLocalRotation(-90.0f);
  auto* tube = addSprite(*picture, platform::SpriteShape::Polygon, {}, kTube, kOrderTube);
  const float h = kTubeWidth * 0.5f;
  tube->points = {{-kTubeBack, h},         {-kTubeFront, h},        {-kTubeFront, -h},      {-kTubeBack, -h},
                  {-kTubeBack + 0.1f, 0.0f}};
  addSprite(*picture, platform::SpriteShape::Rectangle, {0.14f, kTubeWidth + 0.12f}, kRim, kOrderTube + 1,
            {-kTubeFront - 0.07f, 0.0f});
  addSprite(*picture, platform::SpriteShape::Rectangle, {0.12f, 0.34f}, kRim, kOrderTube + 1, {0.05f, kGripX + 0.1f});
  addSprite(*picture, platform::SpriteShape::Rectangle, {0.3f, 0.12f}, kRim, kOrderTube + 1, {0.55f, -h - 0.05f});

  platform::SceneObject* indicatorObject = world.createObject(std::string(kIndicatorObject), &root);
  indicatorObject->transform().setLocalPosition({kSightAt.x, kSightAt.y, 0.0f});
  auto* indicator = addSprite(*indicatorObject, platform::SpriteShape::Circle, {kIndicSize, kIndicSize}, kReady,
                              kOrderIndic + 1);

  platform::SceneObject* muzzle = world.createObject(std::string(kMuzzleObject), &root);
  muzzle->transform().setLocalPosition({kMuzzle.x, kMuzzle.y, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({kGripX, 0.0f});
  core::CollisionWeapon* hit = addHit(root, kDamage, kChoc);
  hit->chocpowerWeapon = kChoc;

  auto* autoFire = root.addComponent<InstanteProjectil>();
  autoFire->arme = &root;
  autoFire->rb = body;
  autoFire->SpawnPoint = &muzzle->transform();
  autoFire->shot = sweepClip("bazookaRocket", 0.1f, 0.35f, 1.0f / 700.0f, 1.0f / 200.0f);
  autoFire->volume = 0.5f;
  autoFire->ListPrefabEffect = &rockets();
  autoFire->bullets.setSize(kRocketPool);
  autoFire->SpeedBullet = kRocketImpulse;
  autoFire->DirArme = true;  // down the tube: the spawn point's own -y
  autoFire->defaultRot = 0.0f;
  autoFire->xRatioRel = 0.0f;
  autoFire->yRatioRel = -1.0f;
  autoFire->parentWeap = false;  // rockets fly free of the bazooka's tree
  autoFire->setEnabled(false);

  auto* bananas = root.addComponent<BazookaBanana>();
  bananas->arme = &root;
  bananas->rb = body;
  bananas->SpawnPoint = &muzzle->transform();
  bananas->shot = sweepClip("bazookaBanana", 0.3f, 0.6f, 1.0f / 160.0f, 1.0f / 60.0f);
  bananas->ListPrefabEffect = &bananaAndBlast();
  bananas->bullets.setSize(kBananaPool);
  bananas->SpeedBullet = kBananaImpulse;
  bananas->Recoil = kRecoil;
  bananas->setEnabled(false);

  auto* controller = root.addComponent<BazookaCont>();
  controller->hj = hinge;
  controller->weapData = &bazookaData();
  controller->BananaShot = bananas;
  controller->ConstantShot_ = autoFire;
  controller->sp = tube;
  controller->spIndic = indicator;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  controller->TimeRepeatShoot = kTimeRepeatShoot;

  root.setActive(false);
}

template <class Build>
const platform::Template& registered(std::string_view name, Build build) {
  return *platform::TemplateRegistry::global().add(std::string(name), build);
}

// The burst of a rocket's hit, one per pooled copy (made when the pool is filled): particles, and
// a blast that pushes the enemies away from the hit; the hit set-up turns its mask to the team.
void buildBurst(platform::SceneObject& root) { kit::buildHitBurst(root, kRocketCore, kBurstPush, kBurstRadius); }

}  // namespace

const platform::Template& bazookaRocketBurstTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(bazooka_settings::kRocketBurstTemplate), buildBurst);
  return *t;
}

const platform::Template& bazookaTemplate() {
  static const platform::Template& t = registered(bazooka_settings::kBazookaTemplate, buildBazooka);
  return t;
}
const platform::Template& bazookaRocketTemplate() {
  static const platform::Template& t = registered(bazooka_settings::kRocketTemplate, buildRocket);
  return t;
}
const platform::Template& bazookaBananaTemplate() {
  static const platform::Template& t = registered(bazooka_settings::kBananaTemplate, buildBanana);
  return t;
}
const platform::Template& bazookaBlastTemplate() {
  static const platform::Template& t = registered(bazooka_settings::kBlastTemplate, buildBlast);
  return t;
}

}  // namespace weapons
