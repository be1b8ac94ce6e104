// The arm cannon's build. Design notes on the tuning:
// - Every shot of the cannon leaves against the stick (pull back to shoot forward). The arm
//   carries the hand along the pull, so the handling gain is negative: it pushes the barrel, where
//   the centre of mass lies, against the pull and the muzzle points where the shots go. The barrel
//   lies along the cannon's +y, so the laser's turn to the aim + 90 degrees points it the same way.
// - Auto-fire: a pellet every 0.3 s along the barrel while the stick is held. Powers, drawn at
//   random: a green bolt (fast, hard), the red laser (0.8 s of charge that roots the fighter, a
//   beam at 40 m/s in step 39, a kick back) and a slow blue orb that shoves.
#include "weapons/arm_cannon/arm_cannon_template.hpp"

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
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/arm_cannon/arm_cannon_cont.hpp"
#include "weapons/arm_cannon/arm_cannon_green.hpp"
#include "weapons/arm_cannon/arm_cannon_red_laser.hpp"
#include "weapons/arm_cannon/arm_cannon_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds, newtons)
constexpr int kBoltCooldown = 70, kLaserCooldown = 150, kOrbCooldown = 110;  // WeaponData.Cooldown
constexpr int kBoltDuration = 10, kLaserDuration = 60, kOrbDuration = 10;     // WeaponData.ActiveDuration
constexpr float kManiement = -3000.0f;  // ArmCannonCont.maniement: 60 N per unit of stick, against it
constexpr int kTimeRepeatShoot = 15;    // 0.3 s between pellets
constexpr float kMass = 0.8f, kAngularDrag = 3.0f;
constexpr float kDamage = 0.05f, kChoc = 1.5f;
constexpr int kPelletPool = 4;
constexpr float kPelletMass = 0.04f, kPelletImpulse = 0.8f;  // 20 m/s along the barrel
constexpr float kBoltMass = 0.06f, kBoltImpulse = 1.8f;      // 30 m/s at full pull
constexpr float kBeamMass = 0.1f, kBeamImpulse = 4.0f;       // 40 m/s
constexpr float kLaserPush = 20.0f;                          // ArmCannonRedLaser.recoilForce
constexpr float kOrbMass = 0.6f, kOrbImpulse = 7.0f;         // 12 m/s
constexpr float kBoltRecoil = 15.0f;

// ---- Shape: the hand in the cuff at the origin, the barrel up the cannon's +y.
constexpr float kWidth = 0.5f, kLength = 1.5f, kBack = -0.3f;
constexpr Vec2 kMuzzle{0.0f, kBack + kLength + 0.1f};

const Color kShell{0.85f, 0.55f, 0.15f, 1.0f};
const Color kMuzzleRim{0.2f, 0.22f, 0.25f, 1.0f};

constexpr std::string_view kMuzzleObject = "Muzzle";
constexpr std::string_view kFlashChild = "Flash";
constexpr int kOrderCannon = 7, kOrderRim = 8, kOrderShot = 9;

const core::WeaponData& cannonData() {
  static const core::WeaponData data{{kBoltDuration, kLaserDuration, kOrbDuration},
                                     {kBoltCooldown, kLaserCooldown, kOrbCooldown}, {kShell, kShell, kShell}};
  return data;
}

const core::ColorSheme& powerColours() {
  static const core::ColorSheme colours{{Color{0.3f, 1.0f, 0.3f, 1.0f}, Color{1.0f, 0.2f, 0.15f, 1.0f},
                                         Color{0.3f, 0.55f, 1.0f, 1.0f}}};
  return colours;
}

using kit::teamColours;

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd);
}

struct ShotLook {
  Vec2 size;  // along the shot's own y (its flight)
  float mass, damage, choc;
  int life;
  Color core;
};

void buildShot(platform::SceneObject& root, const ShotLook& s) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(s.mass);
  body->setGravityScale(0.0f);
  body->setConstraints(platform::Constraints::FreezeRotation);
  auto* capsule = root.addComponent<platform::CapsuleCollider>();
  capsule->setSize(s.size);
  auto* glow = addSprite(root, platform::SpriteShape::Capsule, s.size * 1.4f, teamColours().Colors[0], kOrderShot);
  addSprite(root, platform::SpriteShape::Capsule, s.size * 0.7f, s.core, kOrderShot + 1);
  auto* hit = kit::addHit(root, s.damage, {s.choc * 0.5f, s.choc, s.choc, s.choc});
  auto* colour = root.addComponent<core::SpriteColTeam>();
  colour->colTeam = &teamColours();
  colour->sp = glow->ref<platform::Sprite>();
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
  root.addComponent<core::AdaptCollision>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = s.life;
  root.addComponent<DestroyOnHit>()->TimeDestroy = 0.05f;
}

// A short-lived picture with an Effect link (it takes no team colour of its own).
void buildShine(platform::SceneObject& root, Vec2 size, Color colour, int life) {
  addSprite(root, platform::SpriteShape::Circle, size, colour, kOrderShot + 2);
  root.addComponent<core::DestroyInTime>()->timeToDesactive = life;
  root.addComponent<core::Effect>();
}

const core::ParticleConteneur& pellets() {
  static const core::ParticleConteneur list{{&armCannonPelletTemplate()}};
  return list;
}
const core::ParticleConteneur& boltAndFlash() {
  static const core::ParticleConteneur list{{&armCannonBoltTemplate(), &armCannonFlashTemplate()}};
  return list;
}
const core::ParticleConteneur& beamAndGlow() {
  static const core::ParticleConteneur list{{&armCannonBeamTemplate(), &armCannonGlowTemplate()}};
  return list;
}
const core::ParticleConteneur& orbs() {
  static const core::ParticleConteneur list{{&armCannonOrbTemplate()}};
  return list;
}

void buildCannon(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kWidth, kLength});
  collider->setOffset({0.0f, kBack + kLength * 0.5f});
  auto* shell = addSprite(root, platform::SpriteShape::Capsule, {kWidth, kLength}, kShell, kOrderCannon,
                          {0.0f, kBack + kLength * 0.5f});
  addSprite(root, platform::SpriteShape::RoundedRectangle, {kWidth * 0.8f, 0.16f}, kMuzzleRim, kOrderRim,
            {0.0f, kBack + kLength - 0.1f})
      ->cornerRadius = 0.05f;

  platform::SceneObject* muzzle = world.createObject(std::string(kMuzzleObject), &root);
  muzzle->transform().setLocalPosition({kMuzzle.x, kMuzzle.y, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  auto* hit = kit::addHit(root, kDamage, kChoc);

  auto* autoFire = root.addComponent<InstanteProjectil>();
  autoFire->arme = &root;
  autoFire->rb = body;
  autoFire->SpawnPoint = &muzzle->transform();
  autoFire->shot = clip("armCannonPellet", 0.06f, 0.3f, 1.0f / 1200.0f, 1.0f / 500.0f);
  autoFire->volume = 0.5f;
  autoFire->ListPrefabEffect = &pellets();
  autoFire->bullets.setSize(kPelletPool);
  autoFire->SpeedBullet = kPelletImpulse;
  autoFire->DirArme = true;  // along the barrel
  autoFire->defaultRot = 0.0f;
  autoFire->xRatioRel = 0.0f;
  autoFire->yRatioRel = 1.0f;
  autoFire->parentWeap = false;  // pellets fly free of the cannon's tree
  autoFire->setEnabled(false);

  auto* green = root.addComponent<ArmCannonGreen>();
  green->arme = &root;
  green->rb = body;
  green->SpawnPoint = &muzzle->transform();
  green->shot = clip("armCannonBolt", 0.15f, 0.6f, 1.0f / 900.0f, 1.0f / 200.0f);
  green->ListPrefabEffect = &boltAndFlash();
  green->SpeedBullet = kBoltImpulse;
  green->Recoil = true;
  green->recoilForce = kBoltRecoil;
  green->defaultRot = 90.0f;  // the bolt flies along its own y: turned from the aim's heading
  green->setEnabled(false);

  auto* laser = root.addComponent<ArmCannonRedLaser>();
  laser->arme = &root;
  laser->rb = body;
  laser->SpawnPoint = &muzzle->transform();
  laser->shot = clip("armCannonLaser", 0.35f, 0.7f, 1.0f / 300.0f, 1.0f / 60.0f);
  laser->prep = clip("armCannonCharge", 0.7f, 0.35f, 1.0f / 80.0f, 1.0f / 900.0f);
  laser->ListPrefabEffect = &beamAndGlow();
  laser->SpeedBullet = kBeamImpulse;
  laser->recoilForce = kLaserPush;
  laser->setEnabled(false);

  auto* orb = root.addComponent<InstanteProjectil>();
  orb->arme = &root;
  orb->rb = body;
  orb->SpawnPoint = &muzzle->transform();
  orb->shot = clip("armCannonOrb", 0.3f, 0.5f, 1.0f / 200.0f, 1.0f / 120.0f);
  orb->ListPrefabEffect = &orbs();
  orb->bullets.setSize(2);
  orb->parentWeap = false;
  orb->SpeedBullet = kOrbImpulse;
  orb->setEnabled(false);

  auto* controller = root.addComponent<ArmCannonCont>();
  controller->colSch = &powerColours();
  controller->Abilities = {green, laser, orb};
  controller->ConstantShot_ = autoFire;
  controller->hj = hinge;
  controller->weapData = &cannonData();
  controller->sp = shell;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  controller->TimeRepeatShoot = kTimeRepeatShoot;

  root.setActive(false);
}

void buildGlow(platform::SceneObject& root) {
  buildShine(root, {0.9f, 0.9f}, Color{1.0f, 0.3f, 0.2f, 0.5f}, ArmCannonRedLaser::kChargeSteps);
  platform::SceneObject* flash = root.world().createObject(std::string(kFlashChild), &root);
  buildShine(*flash, {1.6f, 1.6f}, Color{1.0f, 0.8f, 0.6f, 0.8f}, 8);
}

template <class Build>
const platform::Template& registered(std::string_view name, Build build) {
  return *platform::TemplateRegistry::global().add(std::string(name), build);
}

}  // namespace

const platform::Template& armCannonTemplate() {
  static const platform::Template& t = registered(arm_cannon_settings::kArmCannonTemplate, buildCannon);
  return t;
}
const platform::Template& armCannonPelletTemplate() {
  static const platform::Template& t = registered(arm_cannon_settings::kPelletTemplate, [](platform::SceneObject& r) {
    buildShot(r, {{0.12f, 0.35f}, kPelletMass, 0.03f, 4.0f, 40, Color{1.0f, 0.95f, 0.6f, 1.0f}});
  });
  return t;
}
const platform::Template& armCannonBoltTemplate() {
  static const platform::Template& t = registered(arm_cannon_settings::kBoltTemplate, [](platform::SceneObject& r) {
    buildShot(r, {{0.2f, 0.6f}, kBoltMass, 0.1f, 6.0f, 45, Color{0.5f, 1.0f, 0.5f, 1.0f}});
  });
  return t;
}
const platform::Template& armCannonFlashTemplate() {
  static const platform::Template& t = registered(arm_cannon_settings::kFlashTemplate, [](platform::SceneObject& r) {
    buildShine(r, {0.7f, 0.7f}, Color{0.6f, 1.0f, 0.6f, 0.8f}, 6);
  });
  return t;
}
const platform::Template& armCannonBeamTemplate() {
  static const platform::Template& t = registered(arm_cannon_settings::kBeamTemplate, [](platform::SceneObject& r) {
    buildShot(r, {{0.3f, 2.4f}, kBeamMass, 0.2f, 8.0f, 35, Color{1.0f, 0.6f, 0.5f, 1.0f}});
  });
  return t;
}
const platform::Template& armCannonGlowTemplate() {
  static const platform::Template& t = registered(arm_cannon_settings::kGlowTemplate, buildGlow);
  return t;
}
const platform::Template& armCannonOrbTemplate() {
  static const platform::Template& t = registered(arm_cannon_settings::kOrbTemplate, [](platform::SceneObject& r) {
    buildShot(r, {{0.7f, 0.7f}, kOrbMass, 0.08f, 10.0f, 70, Color{0.6f, 0.8f, 1.0f, 1.0f}});
  });
  return t;
}

}  // namespace weapons
