// The bomb's build. Design notes on the tuning:
// - A bomb sits in the hand; the release lobs a bomb against the last aim (the slingshot rule of
//   every shot) at about 14 m/s from a pool of three, every 1.6 s.
// - Its fuse burns 1.6 s; it bounces off the ground (the powered layer meets walls) without
//   hurrying, and each bounce off a fighter or a weapon doubles what has burnt, so a direct hit
//   goes off at once. The blast hurts in 2.2 m and throws enemies off.
// - The mega bomb (one in six) is heavier and slower, never hurried, and its blast is 3.6 m and
//   nearly twice as strong.
#include "weapons/bomb/bomb_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/bomb/bomb_cont.hpp"
#include "weapons/bomb/bomb_explosion.hpp"
#include "weapons/bomb/bomb_settings.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 80;            // WeaponData.Cooldown[0]: 1.6 s
constexpr int kThrowDuration = 5;        // WeaponData.ActiveDuration[0]
constexpr float kHeldMass = 0.4f, kHeldRadius = 0.32f, kHeldDamage = 0.05f;
// What differs between the two thrown bombs. The rows below are filled by position, so a new field
// must go in at the same place in both.
struct Kind {
  float radius, mass, impulse;  // the thrown bomb: m, kg, N s per unit of aim
  int fuse;                     // steps
  bool mega;
  float blastRadius, blastDamage, blastPush;
  Color colour;
};
// Speed per unit of aim is impulse over mass: 7.0 / 0.5 = 14 m/s here and 10.0 / 0.9 = about 11
// m/s for the mega bomb. At 0.02 s a step the fuses last 1.6 s and 2 s.
const Kind kNormal{0.32f, 0.5f, 7.0f, 80, false, 2.2f, 0.24f, 900.0f, Color{0.12f, 0.12f, 0.14f, 1.0f}};
const Kind kMegaKind{0.5f, 0.9f, 10.0f, 100, true, 3.6f, 0.42f, 1600.0f, Color{0.75f, 0.1f, 0.1f, 1.0f}};
// An unhurried bomb is busy for its fuse plus its blast, about 80 + 12 = 92 steps (112 for a mega
// bomb), which is longer than the 80-step cooldown. Two of a kind can therefore be out at once, so
// neither pool should drop below two.
constexpr int kPool = 3, kMegaPool = 2;
constexpr int kBlastLife = 12;

const Color kReady{1.0f, 0.85f, 0.3f, 1.0f};
const Color kFlame{1.0f, 0.6f, 0.15f, 0.85f};
const Color kSmoke{0.6f, 0.6f, 0.6f, 0.7f};

constexpr std::string_view kMegaObject = "MegaInHand";
constexpr std::string_view kSpawnObject = "SpawnPoint";
constexpr std::string_view kSmokeObject = "Smoke";
constexpr std::string_view kBlastObject = "Blast";
constexpr std::string_view kFlashObject = "Flash";
constexpr std::string_view kClipBoom = "bombBoom";

constexpr int kOrderBomb = 7, kOrderBlast = 9;

const core::WeaponData& bombData() {
  static const core::WeaponData data{{kThrowDuration}, {kCooldown}, {kReady}};
  return data;
}

// The first call also registers the thrown bomb's template, so building the weapon brings its
// bombs with it. The lobs keep the list's address, hence the static.
const core::ParticleConteneur& normalBombs() {
  static const core::ParticleConteneur list{{&thrownBombTemplate()}};
  return list;
}
const core::ParticleConteneur& megaBombs() {
  static const core::ParticleConteneur list{{&thrownMegaBombTemplate()}};
  return list;
}

const platform::AudioClipRef& boom() {
  static const platform::AudioClipRef c =
      kit::sweepClip(kClipBoom, 0.45f, 0.8f, 1.0f / 120.0f, 1.0f / 40.0f);
  return c;
}

// Adds one lobbing power to the root. buildBomb() calls it twice with the same body and spawn
// point; only the bomb list, pool size and impulse differ. Both start disabled, leaving BombCont
// to pick one through abilityFor() at release.
InstanteProjectil* addLob(platform::SceneObject& root, platform::RigidBody* body, platform::Transform* spawn,
                          const core::ParticleConteneur* list, int pool, float impulse) {
  auto* lob = root.addComponent<InstanteProjectil>();
  lob->arme = &root;
  lob->rb = body;
  lob->SpawnPoint = spawn;
  lob->shot = dashWhoosh();
  lob->ListPrefabEffect = list;
  lob->bullets.setSize(pool);
  lob->SpeedBullet = impulse;
  lob->defaultRot = 0.0f;
  lob->parentWeap = false;  // thrown bombs fly free of the hand
  lob->setEnabled(false);
  return lob;
}

// Builds the weapon on a single body. The mega bomb in the hand is a picture only: collider, mass
// and contact damage stay the same whichever bomb is shown, so a drawn mega bomb still hits with a
// 0.32 m radius though it looks 0.5 m.
void buildBomb(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kHeldMass);
  root.addComponent<platform::CircleCollider>()->setRadius(kHeldRadius);
  auto* normal = addSprite(root, platform::SpriteShape::Circle, {kHeldRadius * 2, kHeldRadius * 2}, kNormal.colour,
                           kOrderBomb);
  platform::SceneObject* megaObject = world.createObject(std::string(kMegaObject), &root);
  auto* mega = addSprite(*megaObject, platform::SpriteShape::Circle, {kMegaKind.radius * 2, kMegaKind.radius * 2},
                         kMegaKind.colour, kOrderBomb);
  mega->setEnabled(false);
  platform::SceneObject* spawn = world.createObject(std::string(kSpawnObject), &root);
  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  auto* hit = root.addComponent<core::CollisionWeapon>();
  hit->DAMAGE = kHeldDamage;
  hit->Arme_Data = &weaponContactSounds();

  InstanteProjectil* lob = addLob(root, body, &spawn->transform(), &normalBombs(), kPool, kNormal.impulse);
  InstanteProjectil* megaLob = addLob(root, body, &spawn->transform(), &megaBombs(), kMegaPool, kMegaKind.impulse);
  auto* controller = root.addComponent<BombCont>();
  controller->hj = hinge;
  controller->weapData = &bombData();
  controller->bomb = lob;
  controller->megaBomb = megaLob;
  // Order matters: BombCont takes index 0 as the normal bomb and 1 as the mega bomb. This has to
  // agree with the two lobs assigned above, or the hand would show one kind and throw the other.
  controller->sps = {normal, mega};
  controller->colWeap = hit;
  root.setActive(false);
}

// Builds either thrown bomb from its row: a ball on the root, with smoke and blast as children so
// that both travel with it. The parts are authored for team 0, with index 0 for their own layers
// and index 1 for the bodies to push.
void buildThrown(platform::SceneObject& root, const Kind& k) {
  platform::World& world = root.world();
  root.setLayer(core::layers::kPowered[0]);  // bounces off walls and ground
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(k.mass);
  auto* collider = root.addComponent<platform::CircleCollider>();
  collider->setRadius(k.radius);
  addSprite(root, platform::SpriteShape::Circle, {k.radius * 2, k.radius * 2}, k.colour, kOrderBomb);

  platform::SceneObject* smoke = world.createObject(std::string(kSmokeObject), &root);
  smoke->transform().setLocalPosition({0.0f, k.radius, 0.0f});
  auto* fuse = smoke->addComponent<platform::ParticleSystem>();
  fuse->rateOverTime = 30.0f;
  fuse->startLifetime = platform::MinMaxFloat::between(0.2f, 0.4f);
  fuse->startSize = platform::MinMaxFloat::between(0.08f, 0.18f);
  fuse->startSpeed = platform::MinMaxFloat::between(0.5f, 1.5f);
  fuse->startColor = platform::MinMaxColor(kSmoke);
  fuse->spreadAngle = 40.0f;
  fuse->sortingOrder = kOrderBomb + 1;

  platform::SceneObject* blast = world.createObject(std::string(kBlastObject), &root);
  blast->setLayer(core::layers::kWeapon[0]);
  auto* trigger = blast->addComponent<platform::CircleCollider>();
  trigger->setRadius(k.blastRadius);
  // A trigger, so the blast overlaps bodies instead of meeting them as a solid disc; the throw-off
  // comes from the effector below.
  trigger->setTrigger(true);
  addSprite(*blast, platform::SpriteShape::Circle, {k.blastRadius * 2, k.blastRadius * 2}, kFlame, kOrderBlast);
  auto* area = blast->addComponent<core::ColisionAera>();
  area->DAMAGE = k.blastDamage;
  area->ContactRed = true;
  auto* push = blast->addComponent<platform::PointEffector>();
  push->setForceMagnitude(k.blastPush);
  // The mask has one bit per layer, so the layer number must be shifted into place: layer 5 would
  // give 32. Only team 1's body layer is pushed.
  push->setColliderMask(1u << static_cast<unsigned>(core::layers::kBody[1]));
  blast->addComponent<core::DestroyInTime>()->timeToDesactive = kBlastLife;
  platform::SceneObject* flash = world.createObject(std::string(kFlashObject), blast);
  auto* sparks = flash->addComponent<platform::ParticleSystem>();
  sparks->looping = false;
  sparks->rateOverTime = 0.0f;
  sparks->bursts = {platform::ParticleBurst{0.0f, 40}};
  sparks->startLifetime = platform::MinMaxFloat::between(0.2f, 0.4f);
  sparks->startSpeed = platform::MinMaxFloat::between(4.0f, 10.0f);
  sparks->startSize = platform::MinMaxFloat::between(0.15f, 0.4f);
  sparks->startColor = platform::MinMaxColor(kFlame);
  sparks->sortingOrder = kOrderBlast + 1;
  // Flash and blast both start off. BombExplosion::explode() switches the blast on, which enables
  // BombEffector, which in turn switches on the flash. A blast left on here would be active from
  // the moment of the throw.
  flash->setActive(false);
  blast->addComponent<BombEffector>()->Effet = flash;
  blast->setActive(false);

  auto* fuseClock = root.addComponent<BombExplosion>();
  fuseClock->Explosion = blast;
  fuseClock->Fumer = smoke;
  fuseClock->PowerAbilityEXPLOSE = boom();
  fuseClock->timeToDesactive = k.fuse;
  // InstaExplose stays false for both kinds, so a hurrying contact doubles the normal bomb's burnt
  // time and leaves the mega bomb's alone.
  fuseClock->MegaBomb = k.mega;

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer = {root.ref(), blast->ref()};
  link->colAera.push_back(area->ref<core::ColisionAera>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
}

// The registry is given a build function that takes just the root, so these two bind the row.
void buildNormal(platform::SceneObject& root) { buildThrown(root, kNormal); }
void buildMega(platform::SceneObject& root) { buildThrown(root, kMegaKind); }

}  // namespace

// The static makes add() run on the first call only; later calls return the same template, so the
// name isn't registered twice.
const platform::Template& bombTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(bomb_settings::kBombTemplate), buildBomb);
  return *t;
}
const platform::Template& thrownBombTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(bomb_settings::kThrownBombTemplate), buildNormal);
  return *t;
}
const platform::Template& thrownMegaBombTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(bomb_settings::kThrownMegaBombTemplate), buildMega);
  return *t;
}

}  // namespace weapons
