// The sniper's build. Design notes on the tuning:
// - Every projectile of the game leaves against the stick (pull back to shoot forward). The arms
//   carry the hands along the pull, so the rifle's handling gain is negative: it pushes the barrel,
//   where the centre of mass lies, against the pull, and the rifle points where the bullet goes,
//   like a drawn bow. The reticle, turned to the pull, draws its sight line along its own -x, on
//   the bullet's path. The barrel points along the rifle's -x, so facing right means a pull right.
// - Hand 1 holds the grip behind the receiver, hand 2 the fore-end, 0.3 m either side of the origin;
//   the centre of mass lies 0.45 m down the barrel. Facing left mirrors both
//   anchors, which swaps the front hand, as a player switching shoulders would.
// - The bullet starts between the hands, 0.9 m ahead along its flight, not at the muzzle: the arms
//   hold the rifle at any height, and a shot from the hands flies at chest height, where the
//   reticle says.
// - One shot in 2 s; a bullet that lands gives time back: a head hit makes it ready in 0.1 s, a
//   body hit keeps 70 % of what is left, a parry 90 %. So accuracy is the rate of fire.
// - The bullet flies at 34 m/s (0.68 m a step), long (0.6 m) so it meets a limb lengthwise; it
//   hits hard (0.22 of full health before the part's factor) and throws the fighter (BullSn), and
//   returns to the pool after 2 s in the air. Grazing walls it ricochets, head-on it bursts.
#include "weapons/sniper/sniper_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"
#include "weapons/sniper/bull_sn.hpp"
#include "weapons/sniper/shoot_sniper.hpp"
#include "weapons/sniper/sniper_cont.hpp"
#include "weapons/sniper/sniper_settings.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 100;           // WeaponData.Cooldown[0]: 2 s
constexpr int kShotDuration = 10;        // WeaponData.ActiveDuration[0]
constexpr float kManiement = -4500.0f;   // SniperCont.maniment: 90 N per unit of stick, against it
constexpr float kMass = 1.1f;
constexpr float kAngularDrag = 4.0f;
constexpr float kButtDamage = 0.05f;     // the rifle's own hit component (a butt stroke)
constexpr float kChocButt = 1.5f;
constexpr int kPool = 3;                 // ShootSniper.bullets: one shot in 2 s, 2 s of flight
constexpr float kBulletMass = 0.05f;
constexpr float kSpeedBullet = 1.7f;     // ShootSniper.SpeedBullet: 34 m/s at full pull
constexpr float kRecoilForce = 25.0f;    // ShootSniper.recoilForce: the rifle kicks 0.5 m back
constexpr float kBulletDamage = 0.22f;
constexpr float kBulletChoc = 4.0f;      // BullSn throws the fighter; the part's own push stays small
constexpr float kHitBurstPush = 1100.0f, kHitBurstRadius = 1.0f;  // the blast of the bullet's hit
constexpr float kBulletGravity = 0.05f;
constexpr int kBulletLife = 100;         // DestroyInTime: 2 s
constexpr float kBulletLength = 0.6f, kBulletWidth = 0.12f;
constexpr float kBounce = 0.85f;         // BullSn.bounce: a ricochet keeps 85 % of the speed
constexpr float kBurstRadius = 1.2f;
constexpr int kBurstLife = 15;

// ---- Shape, in the rifle's own frame: grip at the origin, stock towards +x, barrel towards -x.
constexpr float kStockBack = 1.3f, kStockFront = 0.15f, kStockHalf = 0.1f;
constexpr float kBodyBack = 0.15f, kBodyFront = -0.5f, kBodyHalf = 0.16f;
constexpr float kBarrelFront = -2.4f, kBarrelHalf = 0.05f;
constexpr Vec2 kHand1{0.3f, 0.0f}, kHand2{-0.3f, 0.0f};
constexpr Vec2 kSpawnAt{0.0f, 0.0f};      // between the hands
constexpr Vec2 kSpawnAhead{0.9f, 0.0f};   // ShootSniper.defaultpos: along the flight
constexpr Vec2 kScopeAt{-0.25f, 0.27f};
constexpr Vec2 kLightAt{0.55f, 0.0f};
constexpr float kSightLength = 7.0f;

const Color kWood{0.45f, 0.27f, 0.13f, 1.0f};
const Color kGunmetal{0.25f, 0.27f, 0.31f, 1.0f};
const Color kReady{0.2f, 1.0f, 0.4f, 1.0f};
const Color kSight{1.0f, 0.2f, 0.2f, 0.35f};
const Color kBulletCore{1.0f, 0.95f, 0.7f, 1.0f};
const Color kBlood{0.75f, 0.05f, 0.05f, 1.0f};

constexpr std::string_view kPictureObject = "Picture";
constexpr std::string_view kLightObject = "ReadyLight";
constexpr std::string_view kReticleObject = "Reticle";
constexpr std::string_view kSpawnObject = "SpawnPoint";
constexpr std::string_view kBurstObject = "Burst";
constexpr std::string_view kClipShot = "sniperShot";
constexpr std::string_view kClipReady = "sniperReady";
constexpr std::string_view kClipRicochet = "sniperRicochet";
constexpr std::string_view kClipHead = "sniperHead";
constexpr std::string_view kClipBody = "sniperBody";
constexpr std::string_view kClipWall = "sniperWall";

constexpr int kOrderRifle = 6, kOrderLight = 7, kOrderSight = 5, kOrderBullet = 9;

const core::WeaponData& sniperData() {
  static const core::WeaponData data{{kShotDuration}, {kCooldown}, {kReady}};
  return data;
}

using kit::teamColours;

const core::ParticleConteneur& bulletList() {
  static const core::ParticleConteneur list{{&sniperBulletTemplate()}};
  return list;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

platform::SceneObject* makeBurst(platform::SceneObject& bullet, platform::ParticleSystem*& particles,
                                 platform::PointEffector*& push) {
  platform::SceneObject* burst = bullet.world().createObject(std::string(kBurstObject), &bullet);
  burst->setLayer(core::layers::kWeapon[0]);
  burst->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  auto* circle = burst->addComponent<platform::CircleCollider>();
  circle->setRadius(kBurstRadius);
  circle->setTrigger(true);
  particles = burst->addComponent<platform::ParticleSystem>();
  particles->looping = false;
  particles->duration = 0.3f;
  particles->rateOverTime = 0.0f;
  particles->bursts = {platform::ParticleBurst{0.0f, 24}};
  particles->startLifetime = platform::MinMaxFloat::between(0.15f, 0.35f);
  particles->startSize = platform::MinMaxFloat::between(0.1f, 0.25f);
  particles->startSpeed = platform::MinMaxFloat::between(2.0f, 6.0f);
  particles->startColor = platform::MinMaxColor(kBlood);
  particles->worldSpace = true;
  particles->sortingOrder = kOrderBullet;
  push = burst->addComponent<platform::PointEffector>();
  push->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                        core::layers::bit(core::layers::kBody[3]));
  burst->addComponent<core::DestroyInTime>()->timeToDesactive = kBurstLife;
  burst->setActive(false);
  return burst;
}

void buildBullet(platform::SceneObject& root) {
  root.setLayer(core::layers::kPowered[0]);  // meets walls: ricochets and bursts
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kBulletMass);
  body->setGravityScale(kBulletGravity);
  body->setConstraints(platform::Constraints::FreezeRotation);
  auto* capsule = root.addComponent<platform::CapsuleCollider>();
  capsule->setDirection(platform::CapsuleDirection::Horizontal);
  capsule->setSize({kBulletLength, kBulletWidth});

  auto* glow = addSprite(root, platform::SpriteShape::Capsule, Vec2{kBulletLength, kBulletWidth} * 1.4f,
                         teamColours().Colors[0], kOrderBullet);
  addSprite(root, platform::SpriteShape::Capsule, Vec2{kBulletLength, kBulletWidth} * 0.6f, kBulletCore,
            kOrderBullet + 1);

  auto* hit = kit::addHit(root, kBulletDamage, kBulletChoc);
  hit->hineriteExplPlayer = false;
  hit->ColPartPrefab = &sniperBulletBurstTemplate();

  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = glow->ref<platform::Sprite>();

  platform::ParticleSystem* particles = nullptr;
  platform::PointEffector* push = nullptr;
  platform::SceneObject* burst = makeBurst(root, particles, push);

  auto* bullet = root.addComponent<BullSn>();
  bullet->Explose = burst->ref();
  bullet->rb = body;
  bullet->ls = particles->ref<platform::ParticleSystem>();
  bullet->peExpl = push->ref<platform::PointEffector>();
  bullet->colEx = kBlood;
  bullet->bounce = kBounce;
  bullet->s = clip(kClipRicochet, 0.12f, 0.35f, 1.0f / 2400.0f, 1.0f / 900.0f);
  bullet->h = clip(kClipHead, 0.15f, 0.6f, 1.0f / 200.0f, 1.0f / 80.0f);
  bullet->c = clip(kClipBody, 0.1f, 0.5f, 1.0f / 250.0f, 1.0f / 120.0f);
  bullet->e = clip(kClipWall, 0.2f, 0.5f, 1.0f / 400.0f, 1.0f / 60.0f);

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->GameObjlayer.push_back(burst->ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());

  root.addComponent<core::DestroyInTime>()->timeToDesactive = kBulletLife;
}

void buildSniper(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  // The colliders' area puts the centre of mass down the barrel, ahead of the hands: the handling
  // force pushes it against the pull, so the barrel swings to where the bullet will go.
  auto* stock = root.addComponent<platform::BoxCollider>();
  stock->setSize({kStockBack - kStockFront, kStockHalf * 2.0f});
  stock->setOffset({(kStockBack + kStockFront) * 0.5f, 0.0f});
  auto* barrel = root.addComponent<platform::BoxCollider>();
  barrel->setSize({kBodyBack - kBarrelFront, kBodyHalf * 2.0f});
  barrel->setOffset({(kBodyBack + kBarrelFront) * 0.5f, 0.0f});

  platform::SceneObject* picture = world.createObject(std::string(kPictureObject), &root);
  auto* rifle = addSprite(*picture, platform::SpriteShape::Polygon, {}, kGunmetal, kOrderRifle);
  rifle->points = {{kBarrelFront, kBarrelHalf}, {kBodyFront, kBarrelHalf}, {kBodyFront, kBodyHalf},
                   {kBodyBack, kBodyHalf}, {kBodyBack, -kBodyHalf}, {kBodyFront * 0.4f, -kBodyHalf - 0.25f},
                   {kBodyFront * 0.7f, -kBodyHalf - 0.25f}, {kBodyFront, -kBodyHalf}, {kBodyFront, -kBarrelHalf},
                   {kBarrelFront, -kBarrelHalf}};
  addSprite(*picture, platform::SpriteShape::Polygon, {}, kWood, kOrderRifle)->points = {
      {kStockFront, kStockHalf * 0.6f}, {kStockBack, kStockHalf}, {kStockBack, -kStockHalf},
      {kStockFront, -kStockHalf * 0.6f}};
  addSprite(*picture, platform::SpriteShape::Capsule, {0.7f, 0.16f}, kGunmetal, kOrderRifle, kScopeAt);

  platform::SceneObject* light = world.createObject(std::string(kLightObject), &root);
  light->transform().setLocalPosition({kLightAt.x, kLightAt.y, 0.0f});
  auto* indicator = addSprite(*light, platform::SpriteShape::Circle, {0.2f, 0.2f}, kReady, kOrderLight);

  platform::SceneObject* reticle = world.createObject(std::string(kReticleObject), &root);
  addSprite(*reticle, platform::SpriteShape::Rectangle, {kSightLength, 0.04f}, kSight, kOrderSight,
            {-kSightLength * 0.5f - 2.6f, 0.0f});
  addSprite(*reticle, platform::SpriteShape::Circle, {0.5f, 0.5f}, kSight, kOrderSight, {-kSightLength - 2.6f, 0.0f});
  reticle->setActive(false);

  platform::SceneObject* spawnPoint = world.createObject(std::string(kSpawnObject), &root);
  spawnPoint->transform().setLocalPosition({kSpawnAt.x, kSpawnAt.y, 0.0f});

  auto* hinge1 = root.addComponent<platform::HingeJoint>();
  hinge1->setAnchor(kHand1);
  auto* hinge2 = root.addComponent<platform::HingeJoint>();
  hinge2->setAnchor(kHand2);

  auto* hit = kit::addHit(root, kButtDamage, kChocButt);

  auto* shoot = root.addComponent<ShootSniper>();
  shoot->arme = &root;
  shoot->rb = body;
  shoot->SpawnPoint = &spawnPoint->transform();
  shoot->defaultpos = kSpawnAhead;
  shoot->shot = clip(kClipShot, 0.25f, 0.6f, 1.0f / 700.0f, 1.0f / 90.0f);
  shoot->ListPrefabEffect = &bulletList();
  shoot->bullets.setSize(kPool);
  shoot->SpeedBullet = kSpeedBullet;
  shoot->Recoil = true;
  shoot->recoilForce = kRecoilForce;
  shoot->setEnabled(false);

  auto* controller = root.addComponent<SniperCont>();
  controller->hj1 = hinge1;
  controller->hj2 = hinge2;
  controller->weapData = &sniperData();
  controller->Abilities = shoot;
  controller->sp = indicator;
  controller->spSniper = rifle;
  controller->viseur = reticle;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  controller->recharge = clip(kClipReady, 0.12f, 0.4f, 1.0f / 1200.0f, 1.0f / 1500.0f);
  shoot->sniper = controller;

  root.setActive(false);
}

// The burst of a bullet's hit, one per pooled copy (made when the pool is filled): particles, and
// a blast that pushes the enemies away from the hit; the hit set-up turns its mask to the team.
void buildBurst(platform::SceneObject& root) { kit::buildHitBurst(root, kBulletCore, kHitBurstPush, kHitBurstRadius); }

}  // namespace

const platform::Template& sniperBulletBurstTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(sniper_settings::kBulletBurstTemplate), buildBurst);
  return *t;
}

const platform::Template& sniperTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(sniper_settings::kSniperTemplate), buildSniper);
  return *t;
}

const platform::Template& sniperBulletTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(sniper_settings::kSniperBulletTemplate), buildBullet);
  return *t;
}

}  // namespace weapons
