// The potion's build. Design notes on the tuning:
// - A flask in the hand, no handling force. Power 0 (every 3.2 s): the fighter turns giant for 5 s
//   and the flask punches along the aim for 1.8 s (20-step punches at 12 m/s, the fighter
//   hanging on it), a splash showing where it strikes.
// - Power 1 (every 1.2 s): a potion bomb lobbed against the aim at about 12 m/s from a pool of
//   three; it bounces off the ground (the powered layer), each bounce off a fighter or a weapon
//   triples its burnt fuse, and it bursts in a 2 m poison blast after 1.4 s at most.
#include "weapons/potion/potion_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/particle_col_team.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/potion/potion_cont.hpp"
#include "weapons/potion/potion_expose.hpp"
#include "weapons/potion/potion_geant.hpp"
#include "weapons/potion/potion_settings.hpp"
#include "weapons/shared/instante_projectil.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds), by power: giant, bomb.
constexpr int kGiantDuration = 90, kBombDuration = 5;
// Counted in physics steps, 50 to the second: 160 / 50 = 3.2 s for the giant power and 60 / 50 =
// 1.2 s for the bomb.
constexpr int kGiantCooldown = 160, kBombCooldown = 60;
constexpr float kSpeedDash = 12.0f;       // PotionGeant.speedDash, m/s
constexpr float kMass = 0.5f;
constexpr float kAngularDrag = 2.0f;
constexpr float kDamage = 0.1f, kChoc = 4.5f;
constexpr float kBurstPush = 800.0f, kBurstRadius = 1.0f;  // the blast of the flask's hit
constexpr float kBombImpulse = 4.8f;     // 12 m/s for 0.4 kg
constexpr int kBombPool = 3;
constexpr float kBombMass = 0.4f, kBombRadius = 0.3f;
constexpr int kFuse = 70;
constexpr float kBlastRadius = 2.0f, kBlastDamage = 0.2f, kBlastPush = 1000.0f;
constexpr int kBlastLife = 14, kSplashLife = 10;

// ---- Shape, in the flask's own frame: the neck at the origin, the belly along +y.
constexpr float kNeckLength = 0.3f, kNeckWidth = 0.16f, kBellyRadius = 0.36f, kBellyY = 0.55f;
// Same height as kBellyY, which puts the indicator at the belly's centre; move the two together.
constexpr Vec2 kIndicAt{0.0f, 0.55f};
constexpr float kIndicSize = 0.2f;

const Color kGlass{0.8f, 0.9f, 1.0f, 0.8f};
const Color kCork{0.6f, 0.42f, 0.24f, 1.0f};
const Color kGiantReady{1.0f, 0.35f, 0.8f, 1.0f};  // col[0]
const Color kBombReady{0.35f, 1.0f, 0.35f, 1.0f};  // col[1]
const Color kPoison{0.4f, 1.0f, 0.3f, 0.7f};

constexpr std::string_view kIndicObject = "Indicator";
constexpr std::string_view kFluidObject = "Fluid";
constexpr std::string_view kSpawnObject = "SpawnPoint";
constexpr std::string_view kSmokeObject = "Smoke";
constexpr std::string_view kBlastObject = "Blast";

constexpr int kOrderFlask = 6, kOrderIndic = 7, kOrderEffect = 9;

// Entry 0 of each list belongs to the giant power and entry 1 to the bomb, the same order as
// controller->potion in buildPotion. The data is a function-local static, so the pointer kept in
// weapData stays valid for every copy of the weapon.
const core::WeaponData& potionData() {
  static const core::WeaponData data{{kGiantDuration, kBombDuration}, {kGiantCooldown, kBombCooldown},
                                     {kGiantReady, kBombReady}};
  return data;
}

// Built on the first call, which also registers the splash template if nothing has asked for it
// yet. The static keeps the list alive for the powers that store its address.
const core::ParticleConteneur& splashes() {
  static const core::ParticleConteneur list{{&potionSplashTemplate()}};
  return list;
}
const core::ParticleConteneur& bombs() {
  static const core::ParticleConteneur list{{&potionBombTemplate()}};
  return list;
}

// Serves two kinds of effect. With looping set, it gives a steady, slow drift of 25 particles a
// second at 0.3 to 1 m/s; otherwise a single puff of 30 particles at time 0, flying out at 3 to 7
// m/s.
platform::ParticleSystem* addBurst(platform::SceneObject& o, Color colour, bool looping) {
  auto* ps = o.addComponent<platform::ParticleSystem>();
  ps->looping = looping;
  // A zero rate in the one-shot case leaves the burst below as the sole source of particles.
  ps->rateOverTime = looping ? 25.0f : 0.0f;
  if (!looping) ps->bursts = {platform::ParticleBurst{0.0f, 30}};
  ps->startLifetime = platform::MinMaxFloat::between(0.2f, 0.4f);
  ps->startSize = platform::MinMaxFloat::between(0.1f, 0.3f);
  ps->startSpeed = platform::MinMaxFloat::between(looping ? 0.3f : 3.0f, looping ? 1.0f : 7.0f);
  ps->startColor = platform::MinMaxColor(colour);
  ps->sortingOrder = kOrderEffect;
  return ps;
}

// Builds the parts first and wires them afterwards, because the powers and the controller hold
// plain pointers to components that must already exist.
void buildPotion(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  // Only the belly is solid: the circle covers y from 0.19 to 0.91. The neck sprite spans -0.1 to
  // 0.2, just overlapping it, and has no collider of its own.
  root.addComponent<platform::CircleCollider>()->setRadius(kBellyRadius);
  // Fetching the collider by type works because the root has just one CircleCollider at this
  // point.
  root.getComponent<platform::CircleCollider>()->setOffset({0.0f, kBellyY});
  auto* skin = addSprite(root, platform::SpriteShape::Circle, {kBellyRadius * 2, kBellyRadius * 2}, kGlass,
                         kOrderFlask, {0.0f, kBellyY});
  addSprite(root, platform::SpriteShape::Rectangle, {kNeckWidth, kNeckLength}, kCork, kOrderFlask, {0.0f, 0.05f});
  platform::SceneObject* indic = world.createObject(std::string(kIndicObject), &root);
  indic->transform().setLocalPosition({kIndicAt.x, kIndicAt.y, 0.0f});
  auto* indicSprite = addSprite(*indic, platform::SpriteShape::Circle, {kIndicSize * 2, kIndicSize * 2}, kGiantReady,
                                kOrderIndic);
  platform::SceneObject* fluid = world.createObject(std::string(kFluidObject), &root);
  fluid->transform().setLocalPosition({0.0f, kBellyY, 0.0f});
  addBurst(*fluid, kGiantReady, true);
  // Uses the giant power's own duration constant, so the glow's timer follows any retuning of that
  // power: 90 steps, or 1.8 s.
  fluid->addComponent<core::DestroyInTime>()->timeToDesactive = kGiantDuration;
  fluid->setActive(false);
  // Bombs leave from the belly's centre, 0.55 m from the hinge, and the point turns with the flask
  // since it is a child of the root.
  platform::SceneObject* spawn = world.createObject(std::string(kSpawnObject), &root);
  spawn->transform().setLocalPosition({0.0f, kBellyY, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  // The origin is the neck, so the flask swings from its neck with the belly as the weight at the
  // far end.
  hinge->setAnchor({0.0f, 0.0f});
  auto* hit = kit::addHit(root, kDamage, kChoc);
  hit->hineriteExplPlayer = false;
  hit->ColPartPrefab = &potionFlaskBurstTemplate();

  auto* controller = root.addComponent<PotionCont>();
  auto* giant = root.addComponent<PotionGeant>();
  giant->potion = controller;
  giant->rbPotion = body;
  giant->Grow = dashWhoosh();
  giant->Small = dashWhoosh();
  giant->ListPrefabEffect = &splashes();
  giant->speedDash = kSpeedDash;
  // Both powers start disabled, so neither runs until it is activated.
  giant->setEnabled(false);
  auto* lob = root.addComponent<InstanteProjectil>();
  lob->arme = &root;
  lob->rb = body;
  lob->SpawnPoint = &spawn->transform();
  lob->shot = dashWhoosh();
  lob->ListPrefabEffect = &bombs();
  // A bomb's 70-step fuse can outlast the 60-step cooldown, so a second bomb may be thrown while
  // the first is still live; a pool of one would not be enough.
  lob->bullets.setSize(kBombPool);
  // This is an impulse, not a speed: the launch speed is the impulse divided by kBombMass. Raising
  // the mass to 0.6 kg alone would give 4.8 / 0.6 = 8 m/s.
  lob->SpeedBullet = kBombImpulse;
  lob->defaultRot = 0.0f;
  lob->parentWeap = false;
  lob->setEnabled(false);

  controller->hj = hinge;
  controller->weapData = &potionData();
  // The position is the power's number, so this order must match the lists in potionData.
  controller->potion = {giant, lob};
  controller->spSkin = skin;
  controller->spIndic = indicSprite;
  controller->colWeap = hit;
  controller->fluidEffect = fluid;
  root.setActive(false);
}

void buildSplash(platform::SceneObject& root) {
  addBurst(root, kGiantReady, false);
  root.addComponent<core::Effect>();
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kSplashLife;
}

// The bomb is two things in one tree: a solid, smoking body on the powered layer, and a child
// blast on the weapon layer that stays off until the fuse component, which holds both, needs it.
void buildBomb(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.setLayer(core::layers::kPowered[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kBombMass);
  auto* cc = root.addComponent<platform::CircleCollider>();
  cc->setRadius(kBombRadius);
  auto* glass = addSprite(root, platform::SpriteShape::Circle, {kBombRadius * 2, kBombRadius * 2}, kGlass, kOrderFlask);
  // The brew is 0.42 m across inside the 0.6 m glass, and is drawn one order higher so that the
  // glass does not cover it.
  auto* brew = addSprite(root, platform::SpriteShape::Circle, {kBombRadius * 1.4f, kBombRadius * 1.4f}, kBombReady,
                         kOrderFlask + 1);
  platform::SceneObject* smoke = world.createObject(std::string(kSmokeObject), &root);
  addBurst(*smoke, kPoison, true);
  platform::SceneObject* blast = world.createObject(std::string(kBlastObject), &root);
  blast->setLayer(core::layers::kWeapon[0]);
  auto* trigger = blast->addComponent<platform::CircleCollider>();
  trigger->setRadius(kBlastRadius);
  // A trigger reports overlaps without blocking; as a solid circle, 2 m wide in radius, it would
  // shove bodies aside by contact.
  trigger->setTrigger(true);
  addSprite(*blast, platform::SpriteShape::Circle, {kBlastRadius * 2, kBlastRadius * 2}, kPoison, kOrderEffect);
  auto* area = blast->addComponent<core::ColisionAera>();
  area->DAMAGE = kBlastDamage;
  area->ContactRed = true;
  auto* push = blast->addComponent<platform::PointEffector>();
  push->setForceMagnitude(kBlastPush);
  // The mask has one bit per layer, so the layer number is turned into a bit: layer 3 would give
  // 8. As built, the push reaches only bodies on kBody[1].
  push->setColliderMask(1u << static_cast<unsigned>(core::layers::kBody[1]));
  blast->addComponent<core::DestroyInTime>()->timeToDesactive = kBlastLife;
  blast->setActive(false);

  auto* link = root.addComponent<core::Effect>();
  // Root and blast sit on different layers, so both are listed here, along with the damage area
  // and the push, for the Effect component to reach them.
  link->GameObjlayer = {root.ref(), blast->ref()};
  link->colAera.push_back(area->ref<core::ColisionAera>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
  auto* fuse = root.addComponent<PotionExpose>();
  fuse->Explosion = blast;
  fuse->Fumer = smoke;
  fuse->PowerAbilityEXPLOSE = dashWhoosh();
  // The fuse is counted in steps like the other timers: 70 / 50 = 1.4 s. The blast's own 14-step
  // timer is separate and sits on the blast object.
  fuse->timeToDesactive = kFuse;
  fuse->sp = {glass, brew};
  fuse->cc = cc;
  fuse->rb = body;
  fuse->eff = link;
}

// The burst of a flask's hit, one per pooled copy (made when the pool is filled): particles, and
// a blast that pushes the enemies away from the hit; the hit set-up turns its mask to the team.
void buildBurst(platform::SceneObject& root) { kit::buildHitBurst(root, kGlass, kBurstPush, kBurstRadius); }

}  // namespace

// The static makes registration happen on the first call only; later calls return the same
// address, which is why callers such as buildPotion can store it.
const platform::Template& potionFlaskBurstTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(potion_settings::kFlaskBurstTemplate), buildBurst);
  return *t;
}

// buildPotion asks for the burst, splash and bomb templates itself, so callers need not register
// those first. The splash and bomb builders must not call back here, as that could re-enter this
// static while it is still being set.
const platform::Template& potionTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(potion_settings::kPotionTemplate), buildPotion);
  return *t;
}
const platform::Template& potionSplashTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(potion_settings::kPotionSplashTemplate), buildSplash);
  return *t;
}
const platform::Template& potionBombTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(potion_settings::kPotionBombTemplate), buildBomb);
  return *t;
}

}  // namespace weapons
