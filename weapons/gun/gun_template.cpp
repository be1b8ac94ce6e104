// The gun's build. Design notes on the tuning:
// - The pistol hangs from the hand by its grip, on a free hinge at the object's origin; its handling
//   force (maniement) pushes its body, whose centre lies ahead of the grip, along the stick, so the
//   barrel points where the stick points like a vane. The picture is one outline along +x with the
//   grip below the barrel; the controller flips it up-down when the gun faces left (turned half
//   round), so the grip stays below. The hinge, the picture and the indicator sit on the barrel's
//   centre line above the grip (x 0), so the facing's mirror of their x keeps them in place.
// - Auto-fire: the shot leaves the muzzle along the barrel (a spawn-point aim), so a held stick
//   sprays where it points: 4 shots 0.24 s apart, then a reload of 1 s shown by a light on top.
//   Bullets are elongated along their flight (0.55 m) and slower than the step could carry a
//   small body through a limb (22 m/s: 0.44 m a step), so they do not pass through arms.
// - The volley on release leaves against the last aim (the slingshot rule of every projectile):
//   a centre shot whose speed grows with the pull and two side shots 14 degrees off, at 1.7 times
//   the bullet's impulse; its cooldown of 2.4 s makes it the punctuation of the spray.
// - Bullets return to their pool after 1 s of flight or 0.04 s after a contact.
#include "weapons/gun/gun_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/sprite_col_team.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/gun/constant_shot.hpp"
#include "weapons/gun/gun_cont.hpp"
#include "weapons/gun/gun_settings.hpp"
#include "weapons/gun/gun_trile_shot.hpp"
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

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 120;            // WeaponData.Cooldown[0]: the volley every 2.4 s
constexpr int kVolleyDuration = 10;       // WeaponData.ActiveDuration[0]
constexpr int kTimeRepeatShoot = 12;      // gunCont.TimeRepeatShoot: 0.24 s between auto-fire shots
constexpr float kManiement = 2500.0f;     // gunCont.maniement: 50 N per unit of stick
constexpr float kMass = 0.5f;
constexpr float kAngularDrag = 6.0f;
constexpr float kDamage = 0.05f;          // the pistol's own hit component (a pistol-whip)
constexpr float kChocGun = 1.5f;          // its knock-back gains
// The auto-fire shot.
constexpr int kShotPool = 6;              // at most 4 in flight in a magazine, with margin
constexpr float kShotImpulse = 1.1f;      // InstanteProjectil.SpeedBullet: 22 m/s for 0.05 kg
constexpr float kShotDamage = 0.035f;
constexpr float kShotChoc = 6.0f;
// The volley.
constexpr int kVolleyPool = 3;            // centre and one on each side
constexpr float kVolleyImpulse = 0.75f;   // gunTrileShot.SpeedBullet: 1.7 x 0.75 / 0.07 = 18 m/s at full pull
constexpr float kAngleDispers = 14.0f;    // degrees between neighbouring shots
constexpr float kVolleyRecoil = 40.0f;    // gunTrileShot.recoil: 0.8 m back per unit of aim
constexpr float kVolleyDamage = 0.06f;
constexpr float kVolleyChoc = 9.0f;
// Bullets.
constexpr float kBulletMass = 0.05f;
constexpr float kVolleyBulletMass = 0.07f;
constexpr float kBulletGravity = 0.1f;
constexpr int kBulletLife = 50;           // DestroyInTime: 1 s
constexpr float kBulletAfterHit = 0.04f;  // DestroyOnHit.TimeDestroy, seconds
constexpr float kBulletLength = 0.55f, kBulletWidth = 0.14f;
constexpr int kReloadShow = gunCont::kReloadPause;  // the reload light lasts the pause

// ---- Shape, in the gun's own frame: barrel along +x on y = 0, grip below, hinge at the origin.
constexpr float kBarrelBack = -0.35f, kBarrelFront = 1.2f, kBarrelHalf = 0.15f;
constexpr float kGripBottom = -0.75f, kGripBack = -0.32f, kGripFront = 0.05f, kGripTop = 0.15f;
constexpr Vec2 kMuzzle{1.26f, 0.0f};
constexpr Vec2 kReloadAt{0.45f, 0.38f};
constexpr float kIndicSize = 0.16f;

const Color kMetal{0.58f, 0.61f, 0.67f, 1.0f};
const Color kMuzzleTip{0.08f, 0.08f, 0.1f, 1.0f};
const Color kReady{1.0f, 0.55f, 0.1f, 1.0f};
const Color kReloadLight{1.0f, 0.9f, 0.2f, 1.0f};
const Color kBulletCore{1.0f, 0.95f, 0.6f, 1.0f};

constexpr std::string_view kPictureObject = "Picture";
constexpr std::string_view kIndicatorObject = "Indicator";
constexpr std::string_view kMuzzleObject = "Muzzle";
constexpr std::string_view kReloadObject = "Reload";
constexpr std::string_view kClipShot = "gunShot";
constexpr std::string_view kClipVolley = "gunVolley";

constexpr int kOrderGun = 6, kOrderIndic = 7, kOrderBullet = 9;

const core::WeaponData& gunData() {
  static const core::WeaponData data{{kVolleyDuration}, {kCooldown}, {kReady}};
  return data;
}

using kit::teamColours;

const core::ParticleConteneur& shotBullets() {
  static const core::ParticleConteneur list{{&gunBulletTemplate()}};
  return list;
}

const core::ParticleConteneur& volleyBullets() {
  static const core::ParticleConteneur list{{&gunVolleyBulletTemplate()}};
  return list;
}

const platform::AudioClipRef& shotSound() {
  static const platform::AudioClipRef c = sweepClip(kClipShot, 0.08f, 0.4f, 1.0f / 900.0f, 1.0f / 300.0f);
  return c;
}

const platform::AudioClipRef& volleySound() {
  static const platform::AudioClipRef c = sweepClip(kClipVolley, 0.18f, 0.55f, 1.0f / 500.0f, 1.0f / 120.0f);
  return c;
}

struct BulletTuning {
  float mass;
  float damage;
  float choc;
  bool alongY;  // flies along its own y (the volley) rather than its x
};

void buildBullet(platform::SceneObject& root, const BulletTuning& t) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(t.mass);
  body->setGravityScale(kBulletGravity);
  body->setConstraints(platform::Constraints::FreezeRotation);
  const Vec2 size = t.alongY ? Vec2{kBulletWidth, kBulletLength} : Vec2{kBulletLength, kBulletWidth};
  root.addComponent<platform::BoxCollider>()->setSize(size);

  auto* glow = addSprite(root, platform::SpriteShape::Capsule, size * 1.3f, teamColours().Colors[0], kOrderBullet);
  addSprite(root, platform::SpriteShape::Capsule, size * 0.6f, kBulletCore, kOrderBullet + 1);

  auto* hit = kit::addHit(root, t.damage, {t.choc * 0.5f, t.choc, t.choc, t.choc});

  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = glow->ref<platform::Sprite>();

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());

  root.addComponent<core::AdaptCollision>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kBulletLife;
  root.addComponent<DestroyOnHit>()->TimeDestroy = kBulletAfterHit;
}

void buildGun(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::BoxCollider>();
  collider->setSize({kBarrelFront - kBarrelBack, kBarrelHalf * 2.0f});
  collider->setOffset({(kBarrelFront + kBarrelBack) * 0.5f, 0.0f});

  // The picture: barrel and slide with the grip below, one outline.
  platform::SceneObject* picture = world.createObject(std::string(kPictureObject), &root);
  auto* gunSprite = addSprite(*picture, platform::SpriteShape::Polygon, {}, kMetal, kOrderGun);
  gunSprite->points = {{kBarrelFront, kBarrelHalf}, {kBarrelBack, kBarrelHalf}, {kBarrelBack, -kBarrelHalf},
                       {kGripBack, kGripBottom}, {kGripFront, kGripBottom}, {kGripTop, -kBarrelHalf}, {kBarrelFront, -kBarrelHalf}};

  platform::SceneObject* indicatorObject = world.createObject(std::string(kIndicatorObject), &root);
  auto* indicator = addSprite(*indicatorObject, platform::SpriteShape::Circle, {kIndicSize, kIndicSize}, kReady,
                              kOrderIndic);

  platform::SceneObject* muzzle = world.createObject(std::string(kMuzzleObject), &root);
  muzzle->transform().setLocalPosition({kMuzzle.x, kMuzzle.y, 0.0f});
  auto* muzzleSprite = addSprite(*muzzle, platform::SpriteShape::Rectangle, {0.12f, 0.22f}, kMuzzleTip, kOrderGun);

  platform::SceneObject* reload = world.createObject(std::string(kReloadObject), &root);
  reload->transform().setLocalPosition({kReloadAt.x, kReloadAt.y, 0.0f});
  addSprite(*reload, platform::SpriteShape::Capsule, {0.7f, 0.12f}, kReloadLight, kOrderIndic);
  reload->addComponent<core::DestroyInTime>()->timeToDesactive = kReloadShow;
  reload->setActive(false);

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, kChocGun);

  auto* autoFire = root.addComponent<InstanteProjectil>();
  autoFire->arme = &root;
  autoFire->rb = body;
  autoFire->SpawnPoint = &muzzle->transform();
  autoFire->shot = shotSound();
  autoFire->volume = 0.6f;
  autoFire->ListPrefabEffect = &shotBullets();
  autoFire->bullets.setSize(kShotPool);
  autoFire->SpeedBullet = kShotImpulse;
  autoFire->DirArme = true;  // along the barrel
  autoFire->defaultRot = 0.0f;
  autoFire->xRatioRel = 1.0f;
  autoFire->yRatioRel = 0.0f;
  autoFire->setEnabled(false);
  root.addComponent<ConstantShot>();

  auto* volley = root.addComponent<gunTrileShot>();
  volley->rb = body;
  volley->sp = muzzleSprite;
  volley->tripleShot = volleySound();
  volley->ListPrefabEffect = &volleyBullets();
  volley->bullets.setSize(kVolleyPool);
  volley->SpeedBullet = kVolleyImpulse;
  volley->recoil = kVolleyRecoil;
  volley->angleDispers = kAngleDispers;
  volley->setEnabled(false);

  auto* controller = root.addComponent<gunCont>();
  controller->hj = hinge;
  controller->weapData = &gunData();
  controller->TripleShot = volley;
  controller->ConstantShot_ = autoFire;
  controller->sp = gunSprite;
  controller->spIndic = indicator;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  controller->TimeRepeatShoot = kTimeRepeatShoot;
  controller->Reload = reload;
  volley->gun = controller;

  root.setActive(false);
}

}  // namespace

const platform::Template& gunTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(gun_settings::kGunTemplate), buildGun);
  return *t;
}

const platform::Template& gunBulletTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(gun_settings::kGunBulletTemplate), [](platform::SceneObject& root) {
        buildBullet(root, {kBulletMass, kShotDamage, kShotChoc, false});
      });
  return *t;
}

const platform::Template& gunVolleyBulletTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(
      std::string(gun_settings::kGunVolleyBulletTemplate), [](platform::SceneObject& root) {
        buildBullet(root, {kVolleyBulletMass, kVolleyDamage, kVolleyChoc, true});
      });
  return *t;
}

}  // namespace weapons
