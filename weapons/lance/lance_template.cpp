// The lance's build. Design notes on the tuning:
// - A 4.2 m lance of 1.2 kg along its own -x axis: hand 1 holds it 0.8 m from its butt, hand 2
//   0.7 m further along; the distance joints are short rods, so the hands carry it loosely. The
//   stick pushes the hands apart (20 N each way), which turns the lance between them.
// - The charge drives it 20 m/s along the aim for 0.3 s: the owner is pulled into a lunge.
// - The orb spin lights an electric ball at the point (the orb mount is scaled so the orb's place
//   lands on the point) and spins the lance hard for 1 s: anyone near is struck again and again.
#include "weapons/lance/lance_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/distance_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/lance/lance_charge.hpp"
#include "weapons/lance/lance_cont.hpp"
#include "weapons/lance/lance_rot_orb.hpp"
#include "weapons/lance/lance_settings.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kChargeDuration = 15, kChargeCooldown = 110;  // power 0
constexpr int kSpinDuration = 50, kSpinCooldown = 160;      // power 1
constexpr float kManiment = 1000.0f;  // LanceCont.maniment: 20 N per unit of stick on each hand
constexpr float kChargeSpeed = 20.0f; // LanceCharge.speedCharge, m/s
constexpr float kMass = 1.2f;
constexpr float kAngularDrag = 1.0f;
constexpr float kRod = 0.05f;         // the distance joints' length
constexpr float kDamage = 0.1f;
constexpr float kChocWeapon = 2.0f, kChocHead = 3.0f, kChocMember = 2.5f, kChocSmallMember = 2.0f;
constexpr float kOrbDamage = 0.04f;   // per touch
constexpr int kOrbRehit = 8;          // steps between two touches of one orb
constexpr int kOrbLife = kSpinDuration + 10;

// ---- Shape, in the lance's frame: hand 1 at the origin, the point towards -x.
constexpr float kButtX = 0.8f, kTipX = -3.4f, kShaftWidth = 0.12f;
constexpr float kHand2X = -0.7f;
constexpr float kOrbMountScale = -kTipX / 6.08f;  // puts the orb's place (-6.08 in its frame) on the point
constexpr float kOrbRadius = 1.3f;                // in the orb's frame (0.73 m at the mount's scale)

const Color kWood{0.6f, 0.45f, 0.28f, 1.0f};
const Color kSteel{0.78f, 0.8f, 0.86f, 1.0f};
const Color kSpark{0.55f, 0.85f, 1.0f, 0.85f};
const Color kSparkCore{0.95f, 1.0f, 1.0f, 1.0f};

constexpr std::string_view kIndicatorObject = "Indicator";
constexpr std::string_view kElectricObject = "ElectricIndic";
constexpr std::string_view kOrbMountObject = "OrbMount";
constexpr int kOrderShaft = 6, kOrderMetal = 7, kOrderIndicator = 8, kOrderOrb = 11;

const core::WeaponData& lanceData() {
  static const core::WeaponData data{{kChargeDuration, kSpinDuration},
                                     {kChargeCooldown, kSpinCooldown},
                                     {LanceCont::kReady, LanceCont::kReady}};
  return data;
}

const core::ParticleConteneur& orbList() {
  static const core::ParticleConteneur list{{&lanceOrbTemplate()}};
  return list;
}

platform::AudioClipRef clip(std::string_view name, float length, float loud, float waveStart, float waveEnd,
                            platform::Vec3 vibrato = {}) {
  return kit::sweepClip(name, length, loud, waveStart, waveEnd, vibrato);
}

platform::DistanceJoint* addRod(platform::SceneObject& root, Vec2 anchor) {
  auto* rod = root.addComponent<platform::DistanceJoint>();
  rod->setAnchor(anchor);
  rod->setDistance(kRod);
  return rod;
}

void buildLance(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setDirection(platform::CapsuleDirection::Horizontal);
  collider->setSize({kButtX - kTipX, kShaftWidth * 2.0f});
  collider->setOffset({(kButtX + kTipX) * 0.5f, 0.0f});

  addSprite(root, platform::SpriteShape::RoundedRectangle, {kButtX - kTipX - 0.5f, kShaftWidth}, kWood, kOrderShaft,
            {(kButtX + kTipX + 0.5f) * 0.5f, 0.0f})
      ->cornerRadius = kShaftWidth * 0.5f;
  auto* point = addSprite(root, platform::SpriteShape::Polygon, {}, kSteel, kOrderMetal);
  point->points = {{kTipX + 0.6f, 0.12f}, {kTipX, 0.0f}, {kTipX + 0.6f, -0.12f}};
  auto* vamplate = addSprite(root, platform::SpriteShape::Polygon, {}, kSteel, kOrderMetal);
  vamplate->points = {{0.25f, 0.32f}, {-0.05f, 0.0f}, {0.25f, -0.32f}, {0.35f, 0.0f}};

  // The two indicators, side by side along the shaft: 0 the charge, 1 the orb spin.
  std::array<platform::Sprite*, LanceCont::kPowers> sprites{};
  for (int i = 0; i < LanceCont::kPowers; ++i) {
    platform::SceneObject* o = world.createObject(std::string(kIndicatorObject), &root);
    sprites[static_cast<size_t>(i)] = addSprite(*o, platform::SpriteShape::Circle, {0.14f, 0.14f}, LanceCont::kIdle,
                                                kOrderIndicator, {-1.3f - 0.25f * static_cast<float>(i), 0.0f});
  }
  platform::SceneObject* electric = world.createObject(std::string(kElectricObject), &root);
  addSprite(*electric, platform::SpriteShape::Circle, {0.32f, 0.32f}, kSpark, kOrderMetal, {kTipX + 0.2f, 0.0f});
  electric->setActive(false);
  platform::SceneObject* mount = world.createObject(std::string(kOrbMountObject), &root);
  mount->transform().setLocalScale({kOrbMountScale, kOrbMountScale, 1.0f});

  platform::DistanceJoint* rod1 = addRod(root, {0.0f, 0.0f});
  platform::DistanceJoint* rod2 = addRod(root, {kHand2X, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* charge = root.addComponent<LanceCharge>();
  charge->rb = body;
  charge->speedCharge = kChargeSpeed;
  charge->charge = dashWhoosh();
  charge->setEnabled(false);
  auto* spin = root.addComponent<LanceRotOrb>();
  spin->arme = mount;
  spin->rb = body;
  spin->electricOrb = clip("lanceOrb", 0.6f, 0.4f, 1.0f / 900.0f, 1.0f / 1500.0f, {0.02f, 0.4f, 0.0f});
  spin->ListPrefabEffect = &orbList();
  spin->setEnabled(false);

  auto* controller = root.addComponent<LanceCont>();
  controller->hj1 = rod1;
  controller->hj2 = rod2;
  controller->weapData = &lanceData();
  controller->Abilities = {charge, spin};
  controller->sprites = sprites;
  controller->colWeap = hit;
  controller->maniment = kManiment;
  controller->ElectricIndic = electric;

  root.setActive(false);
}

void buildOrb(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  auto* circle = root.addComponent<platform::CircleCollider>();
  circle->setRadius(kOrbRadius);
  circle->setTrigger(true);
  addSprite(root, platform::SpriteShape::Circle, {kOrbRadius * 2.0f, kOrbRadius * 2.0f}, kSpark, kOrderOrb);
  // The core on the orb's own object: an orb without children switches on and off for free.
  addSprite(root, platform::SpriteShape::Circle, {kOrbRadius, kOrbRadius}, kSparkCore, kOrderOrb + 1);
  auto* area = root.addComponent<core::ColisionAera>();
  area->DAMAGE = kOrbDamage;
  area->ContactRed = true;  // authored for a team-0 owner: the link turns it to the owner's enemies
  area->RemoveCollider = false;
  area->DefaultTime = kOrbRehit;
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kOrbLife;

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colAera.push_back(area->ref<core::ColisionAera>());
}

}  // namespace

const platform::Template& lanceTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lance_settings::kLanceTemplate), buildLance);
  return *t;
}

const platform::Template& lanceOrbTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(lance_settings::kLanceOrbTemplate), buildOrb);
  return *t;
}

}  // namespace weapons
