// The scythe's build. Design notes on the tuning:
// - A long snath (3 m) held at its foot on a free hinge, the blade across its top: the scythe
//   outreaches the sword but its edge sits far from the hand, so it hits what stands at the end
//   of a swing and misses what is close. It is heavier than the sword (1.2 kg), so it swings wide
//   and slow when the arm turns.
// - The blade and its collider sit on their own object, centred on the blade, so the facing's
//   mirror of its x puts the edge on the side the stick points to. The blade is drawn across the
//   object's local y axis (the object is turned a quarter round), so the mirror is a flip of y.
// - The reap spins the whole scythe about the hand at 900 degrees a second for 0.3 s (some 270
//   degrees unhindered): a sweep through everything in front, every 1.8 s.
#include "weapons/scythe/scythe_template.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/scythe/scythe_cont.hpp"
#include "weapons/scythe/scythe_reap.hpp"
#include "weapons/scythe/scythe_return.hpp"
#include "weapons/scythe/scythe_settings.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 90;            // WeaponData.Cooldown[0]: 1.8 s
constexpr int kReapDuration = 15;        // WeaponData.ActiveDuration[0]: 0.3 s
constexpr float kSpinSpeed = 900.0f;     // ScytheReap.spinSpeed, degrees per second
constexpr float kDamage = 0.14f;         // CollisionWeapon.DAMAGE, of full health
constexpr float kChocWeapon = 2.0f;
constexpr float kChocHead = 3.0f;
constexpr float kChocMember = 2.5f;
constexpr float kChocSmallMember = 2.0f;
constexpr float kMass = 1.2f;
constexpr float kAngularDrag = 1.0f;

// ---- Shape, in the scythe's frame: the grip at the origin, the snath along +y.
constexpr float kSnathLength = 3.0f, kSnathWidth = 0.13f, kSnathFoot = -0.3f;
constexpr float kSnathBend = 0.12f;       // the snath's curve at its middle, towards the back
constexpr float kBladeX = 0.72f;          // the blade's centre, right of the snath when facing right
constexpr float kBladeY = 2.55f;
constexpr float kBladeLength = 1.7f, kBladeThickness = 0.32f;  // its collider along the edge

const Color kWood{0.45f, 0.3f, 0.16f, 1.0f};
const Color kReady{0.78f, 0.96f, 1.0f, 1.0f};  // the blade, pale steel, when the reap is ready

constexpr std::string_view kSnathObject = "Snath";
constexpr std::string_view kBladeObject = "Blade";

constexpr int kOrderSnath = 6, kOrderBlade = 7;

const core::WeaponData& scytheData() {
  static const core::WeaponData data{{kReapDuration}, {kCooldown}, {kReady}};
  return data;
}

// The blade as drawn facing right, in the scythe's frame about the blade's centre: a crescent
// whose point hangs down at the front.
std::vector<Vec2> bladeOutline() {
  const Vec2 outline[] = {{-0.82f, 0.12f}, {-0.35f, 0.24f}, {0.2f, 0.2f},   {0.62f, 0.02f},
                          {0.92f, -0.42f}, {0.5f, -0.12f},  {0.05f, -0.02f}, {-0.45f, 0.0f},
                          {-0.82f, -0.12f}};
  // The blade object is turned a quarter round: its local x is the scythe's y and its local y the
  // scythe's -x; drawn with y flipped, it shows the outline as given.
  std::vector<Vec2> local;
  for (const Vec2 p : outline) local.push_back({p.y, p.x});
  return local;
}

void buildScythe(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  root.addComponent<ScytheReturn>();

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* snathCollider = root.addComponent<platform::CapsuleCollider>();
  snathCollider->setSize({kSnathWidth, kSnathLength});
  snathCollider->setOffset({0.0f, kSnathFoot + kSnathLength * 0.5f});

  platform::SceneObject* snath = world.createObject(std::string(kSnathObject), &root);
  auto* snathSprite = snath->addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kWood);
  const float h = kSnathWidth * 0.5f, top = kSnathFoot + kSnathLength, mid = kSnathFoot + kSnathLength * 0.5f;
  snathSprite->points = {{-h, kSnathFoot}, {h, kSnathFoot}, {h - kSnathBend, mid}, {h, top},
                         {-h, top},        {-h - kSnathBend, mid}};
  snathSprite->sortingOrder = kOrderSnath;

  platform::SceneObject* blade = world.createObject(std::string(kBladeObject), &root);
  blade->transform().setLocalPosition({kBladeX, kBladeY, 0.0f});
  blade->transform().setLocalRotation(90.0f);
  auto* bladeSprite = blade->addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kReady);
  bladeSprite->points = bladeOutline();
  bladeSprite->flipY = true;
  bladeSprite->sortingOrder = kOrderBlade;
  auto* bladeCollider = blade->addComponent<platform::CapsuleCollider>();
  bladeCollider->setSize({kBladeThickness, kBladeLength});

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* reap = root.addComponent<ScytheReap>();
  reap->rbScythe = body;
  reap->spinSpeed = kSpinSpeed;
  reap->reapSound = dashWhoosh();
  reap->setEnabled(false);

  auto* controller = root.addComponent<ScytheCont>();
  controller->hj = hinge;
  controller->weapData = &scytheData();
  controller->DashAttack = reap;
  controller->sp = bladeSprite;
  controller->spManche = snathSprite;
  controller->colWeap = hit;

  root.setActive(false);
}

}  // namespace

const platform::Template& scytheTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(scythe_settings::kScytheTemplate), buildScythe);
  return *t;
}

}  // namespace weapons
