// The gauntlet's build. Design notes on the tuning:
// - A fist on the hand, swung by 50 N of handling force along the stick; its own punch is light.
// - One cooldown (2.4 s) serves all five gems, so the draw decides the fight's rhythm, not the
//   wait: the red field (0.8 s around the fist) and the green cloud (3 s where it was left) work
//   close, the cyan bullet (22 m/s) and the orange ray (40 m/s, straight, short-lived) at range,
//   the magenta mine (5 s) guards a spot. Shots leave against the last aim, as every shot does.
#include "weapons/gauntlet/gauntlet_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/gauntlet/gauntlet_cont.hpp"
#include "weapons/gauntlet/gauntlet_power.hpp"
#include "weapons/gauntlet/gauntlet_settings.hpp"
#include "weapons/shared/destroy_on_hit.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addHit;

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 120;           // WeaponData.Cooldown[0], every gem
// In physics steps, 50 to the second: 10 steps are 0.2 s.
constexpr int kDuration = 10;            // WeaponData.ActiveDuration[0]
constexpr float kManiement = 2500.0f;    // GauntletCont.maniement: 50 N per unit of stick
constexpr float kMass = 0.6f;
constexpr float kAngularDrag = 4.0f;
constexpr float kPunchDamage = 0.07f, kPunchChoc = 2.0f;
constexpr float kSpeedBullet = 2.2f;     // 22 m/s for 0.1 kg
constexpr float kSpeedRay = 2.0f;        // 40 m/s for 0.05 kg
constexpr float kRecoil = 15.0f;         // 0.3 m back per unit of aim
// The gems.
constexpr float kFieldRadius = 1.7f, kFieldDamage = 0.05f, kFieldPush = 500.0f;
// Both are in steps: 15 are 0.3 s and 40 are 0.8 s.
constexpr int kFieldCooldown = 15, kFieldLife = 40;
constexpr float kBulletRadius = 0.2f, kBulletMass = 0.1f, kBulletDamage = 0.09f, kBulletGravity = 0.2f;
// 60 steps are 1.2 s, about 26 m of flight at 22 m/s if nothing is hit.
constexpr int kBulletLife = 60;
constexpr float kMineRadius = 0.55f, kMineDamage = 0.18f;
// 250 steps outlast the 120-step cooldown, so the mine can be drawn again while still on. The
// power holds one object per gem, so the old mine moves to the new spot and no second one appears.
constexpr int kMineLife = 250;
constexpr float kCloudRadius = 1.5f, kCloudDamage = 0.035f;
constexpr int kCloudCooldown = 12, kCloudLife = 150;
constexpr float kRayLength = 1.2f, kRayWidth = 0.18f, kRayMass = 0.05f, kRayDamage = 0.12f;
// 25 steps are 0.5 s, which limits the ray to about 20 m at 40 m/s.
constexpr int kRayLife = 25;
// Unlike the lives above, this is not in steps; 0.04 s equals two of them.
constexpr float kAfterHit = 0.04f;       // seconds from a shot's contact to its end

// ---- Shape, in the gauntlet's own frame: the wrist at the origin, the fist towards +x.
constexpr float kFistLength = 0.62f, kFistHeight = 0.5f;
constexpr float kGemSize = 0.2f;
constexpr Vec2 kSpawnAt{0.75f, 0.0f};

const Color kMetal{0.85f, 0.7f, 0.25f, 1.0f};
const Color kDark{0.35f, 0.26f, 0.1f, 1.0f};

constexpr std::string_view kGemObject = "Gem";
constexpr std::string_view kSpawnObject = "SpawnPoint";

// The dark disc behind the gem uses kOrderGem and the gem itself kOrderGem + 1, which is 8, so 9
// is the first order free for the effects.
constexpr int kOrderFist = 6, kOrderGem = 7, kOrderEffect = 9;

// One static object shared by all gauntlets. The controller keeps a pointer to it, so it has to
// outlive them. Entry 0 is the one GauntletCont::activePower uses for each gem.
const core::WeaponData& gauntletData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {}};
  return data;
}

// Filled from kGemColours, so the table and the controller's constants cannot drift apart.
const core::ColorSheme& gemTable() {
  static const core::ColorSheme table{{GauntletCont::kGemColours.begin(), GauntletCont::kGemColours.end()}};
  return table;
}

// The position in this list is the gem number. GauntletPower looks for a rigid body in entries 1
// and 4 and places entries 0, 2 and 3 as objects, so a new order here also needs new gem constants
// and switch cases there.
const core::ParticleConteneur& gemEffects() {
  static const core::ParticleConteneur list{
      {&gemFieldTemplate(), &gemBulletTemplate(), &gemMineTemplate(), &gemCloudTemplate(), &gemRayTemplate()}};
  return list;
}

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Builds the weapon on one root body: shape first, then joint and hit component, then the power,
// and last the controller, which needs pointers to all of them. Gem and spawn point are child
// objects, so they turn with the fist.
void buildGauntlet(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* box = root.addComponent<platform::BoxCollider>();
  box->setSize({kFistLength, kFistHeight});
  // The box is centred on its offset, so half the length, 0.31, makes it run from the wrist at x =
  // 0 to the knuckles at 0.62.
  box->setOffset({kFistLength * 0.5f, 0.0f});
  auto* skin = addSprite(root, platform::SpriteShape::Polygon, {}, kMetal, kOrderFist);
  skin->points = {{0.0f, -0.2f}, {0.42f, -0.25f}, {kFistLength, -0.15f}, {kFistLength, 0.2f},
                  {0.35f, 0.27f}, {0.0f, 0.18f}};
  platform::SceneObject* gem = world.createObject(std::string(kGemObject), &root);
  gem->transform().setLocalPosition({0.3f, 0.0f, 0.0f});
  // A disc 0.28 wide under a gem 0.2 wide leaves a dark rim of 0.04 all round.
  addSprite(*gem, platform::SpriteShape::Circle, {kGemSize * 1.4f, kGemSize * 1.4f}, kDark, kOrderGem);
  // White is only the starting colour; showGem recolours this sprite through the controller's sp,
  // while the disc stays dark.
  auto* gemSprite = addSprite(*gem, platform::SpriteShape::Circle, {kGemSize, kGemSize}, Color{1, 1, 1, 1}, kOrderGem + 1);
  platform::SceneObject* spawn = world.createObject(std::string(kSpawnObject), &root);
  // 0.13 m beyond the end of the fist.
  spawn->transform().setLocalPosition({kSpawnAt.x, kSpawnAt.y, 0.0f});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  // The anchor is the wrist, the origin of the root's frame, so the fist swings around the hand.
  hinge->setAnchor({0.0f, 0.0f});
  core::CollisionWeapon* hit = addHit(root, kPunchDamage, kPunchChoc);

  auto* power = root.addComponent<GauntletPower>();
  // The field is made as a child of this object and so travels with the gauntlet.
  power->arme = &root;
  power->rb = body;
  power->SpawnPoint = &spawn->transform();
  power->ability = dashWhoosh();
  power->ListPrefabEffect = &gemEffects();
  power->SpeedBullet = kSpeedBullet;
  power->SpeedRay = kSpeedRay;
  power->recoilForce = kRecoil;
  power->Recoil = true;
  power->setEnabled(false);

  auto* controller = root.addComponent<GauntletCont>();
  controller->colSch = &gemTable();
  controller->hj = hinge;
  controller->weapData = &gauntletData();
  // abilityFor returns null for an index outside this one-item array, so the single power has to
  // sit at 0.
  controller->Abilities[0] = power;
  controller->sp = gemSprite;
  controller->spSkin = skin;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

// A hurting trigger circle of a gem, authored against team 0's enemies.
core::ColisionAera* addArea(platform::SceneObject& root, float radius, float damage, int cooldown, Color colour) {
  auto* trigger = root.addComponent<platform::CircleCollider>();
  trigger->setRadius(radius);
  // A trigger reports overlaps without blocking, so fighters can walk into the area.
  trigger->setTrigger(true);
  // Sprite sizes are full widths, hence twice the radius: the cloud's 1.5 is drawn 3 m wide.
  addSprite(root, platform::SpriteShape::Circle, {radius * 2.0f, radius * 2.0f}, colour, kOrderEffect);
  auto* area = root.addComponent<core::ColisionAera>();
  area->DAMAGE = damage;
  area->DefaultTime = cooldown;
  area->ContactRed = true;
  return area;
}

// Adds the parts that all gem effects share: the link listing the root object, and the timer that
// ends the effect after `life` steps. The link is returned so that each builder can add its own
// hit parts to it.
core::Effect* addLink(platform::SceneObject& root, int life) {
  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  root.addComponent<core::DestroyInTime>()->timeToDesactive = life;
  return link;
}

// Has no rigid body of its own, unlike the other gems, because it hangs on the gauntlet as a
// child.
void buildField(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  core::ColisionAera* area =
      addArea(root, kFieldRadius, kFieldDamage, kFieldCooldown, faded(GauntletCont::kGemColours[0], 0.35f));
  auto* push = root.addComponent<platform::PointEffector>();
  push->setForceMagnitude(kFieldPush);
  // The mask is a bit set, so the layer number is shifted into its single bit. Only team 1's
  // bodies are pushed, which leaves the wearer's own side alone.
  push->setColliderMask(1u << static_cast<unsigned>(core::layers::kBody[1]));
  core::Effect* link = addLink(root, kFieldLife);
  link->colAera.push_back(area->ref<core::ColisionAera>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
}

// Shared by mine and cloud, which differ only in numbers and colour.
void buildPlaced(platform::SceneObject& root, float radius, float damage, int cooldown, Color colour, int life) {
  root.setLayer(core::layers::kWeapon[0]);
  // A kinematic body ignores gravity and forces, so the effect stays where it was put.
  root.addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  core::ColisionAera* area = addArea(root, radius, damage, cooldown, colour);
  addLink(root, life)->colAera.push_back(area->ref<core::ColisionAera>());
}

void buildMine(platform::SceneObject& root) {
  // The 30 is the area's cooldown in steps, 0.6 s.
  buildPlaced(root, kMineRadius, kMineDamage, 30, faded(GauntletCont::kGemColours[2], 0.9f), kMineLife);
}

void buildCloud(platform::SceneObject& root) {
  buildPlaced(root, kCloudRadius, kCloudDamage, kCloudCooldown, faded(GauntletCont::kGemColours[3], 0.3f),
              kCloudLife);
}

// Shared by bullet and ray. Their colliders are solid, not triggers, and the impulse that starts
// them comes from GauntletPower::shoot, so mass and impulse have to be tuned together: half the
// mass doubles the speed.
void buildShot(platform::SceneObject& root, float mass, float gravity, float damage, int life, Color colour,
               bool ray) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(mass);
  body->setGravityScale(gravity);
  if (ray) {
    // Keeps a contact from spinning the long capsule away from the angle shoot gave it. The round
    // bullet may turn freely.
    body->setConstraints(platform::Constraints::FreezeRotation);
    // The long side lies along local x, the axis that shoot turns to the aim.
    root.addComponent<platform::CapsuleCollider>()->setSize({kRayLength, kRayWidth});
    addSprite(root, platform::SpriteShape::Capsule, {kRayLength, kRayWidth * 1.6f}, colour, kOrderEffect);
  } else {
    root.addComponent<platform::CircleCollider>()->setRadius(kBulletRadius);
    // Drawn 0.48 m wide around a collider of 0.4 m, so it looks slightly larger than it hits.
    addSprite(root, platform::SpriteShape::Circle, {kBulletRadius * 2.4f, kBulletRadius * 2.4f}, colour, kOrderEffect);
  }
  core::CollisionWeapon* hit = addHit(root, damage, 5.0f);
  core::Effect* link = addLink(root, life);
  link->colWeap.push_back(hit->ref<core::CollisionWeapon>());
  root.addComponent<core::AdaptCollision>();
  // A shot can end in two ways: shortly after a contact through this, or at the end of its life
  // through the timer from addLink.
  root.addComponent<DestroyOnHit>()->TimeDestroy = kAfterHit;
}

void buildBullet(platform::SceneObject& root) {
  buildShot(root, kBulletMass, kBulletGravity, kBulletDamage, kBulletLife, GauntletCont::kGemColours[1], false);
}

void buildRay(platform::SceneObject& root) {
  buildShot(root, kRayMass, 0.0f, kRayDamage, kRayLife, GauntletCont::kGemColours[4], true);
}

// Takes the builder as a function pointer and files it under the name, which therefore has to be
// unique among templates.
const platform::Template& registered(std::string_view name, void (*build)(platform::SceneObject&)) {
  return *platform::TemplateRegistry::global().add(std::string(name), build);
}

}  // namespace

const platform::Template& gauntletTemplate() {
  // The function-local static runs the registration on the first call only; later calls return the
  // same reference. The five gem functions below work alike.
  static const platform::Template& t = registered(gauntlet_settings::kGauntletTemplate, buildGauntlet);
  return t;
}
const platform::Template& gemFieldTemplate() {
  static const platform::Template& t = registered(gauntlet_settings::kGemFieldTemplate, buildField);
  return t;
}
const platform::Template& gemBulletTemplate() {
  static const platform::Template& t = registered(gauntlet_settings::kGemBulletTemplate, buildBullet);
  return t;
}
const platform::Template& gemMineTemplate() {
  static const platform::Template& t = registered(gauntlet_settings::kGemMineTemplate, buildMine);
  return t;
}
const platform::Template& gemCloudTemplate() {
  static const platform::Template& t = registered(gauntlet_settings::kGemCloudTemplate, buildCloud);
  return t;
}
const platform::Template& gemRayTemplate() {
  static const platform::Template& t = registered(gauntlet_settings::kGemRayTemplate, buildRay);
  return t;
}

}  // namespace weapons
