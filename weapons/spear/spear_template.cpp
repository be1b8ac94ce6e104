// The spear's build. Design notes on the tuning:
// - The whole spear is drawn at half scale: the thrust slides the hinge anchor along the shaft in
//   the spear's own frame, so the weak poke (anchor to 3.8) carries the point 1.9 m out of the
//   hand and the strong one (to 9.89) 4.9 m, more than a fighter's height: the strong thrust is
//   worth the wait of 3 s.
// - The grip is at the origin and the point lies along -y; the handling force pushes the body,
//   whose centre lies towards the point, along the stick, so the point swings where the stick
//   points. The hinge is otherwise free; the shaft is light enough for the arm to lead it.
// - The shaft and the point each carry a hit component: the point hurts, the shaft mostly pushes.
// - The push gain moves the spear about 2.5 m/s a step in the opening push, against the hand.
#include "weapons/spear/spear_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/polygon_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"
#include "weapons/spear/spear_attack.hpp"
#include "weapons/spear/spear_cont.hpp"
#include "weapons/spear/spear_settings.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 110;           // WeaponData.Cooldown[0]: 2.2 s
constexpr int kThrustDuration = 72;      // WeaponData.ActiveDuration[0]: the pokes end at step 70
constexpr float kManiement = 3000.0f;    // SpearCont.maniement: 60 N per unit of stick
constexpr float kSpeedDash = 250.0f;     // SpearAttack.speedDash
constexpr float kPointDamage = 0.13f;    // the point's hit component
constexpr float kShaftDamage = 0.05f;    // the shaft's
constexpr float kChocPoint = 3.0f, kChocShaft = 2.0f;
constexpr float kMass = 1.0f;
constexpr float kAngularDrag = 3.0f;
constexpr float kScale = 0.5f;           // the spear's own frame to metres

// ---- Shape, in the spear's own frame (before kScale): grip at the origin, point along -y.
constexpr float kButtY = 1.0f, kShaftEndY = -4.6f, kTipY = -5.9f;
constexpr float kShaftWidth = 0.22f, kPointWidth = 0.56f;
constexpr float kRingY = 0.55f, kRingHeight = 0.3f, kRingWidth = 0.34f;

const Color kWood{0.55f, 0.36f, 0.18f, 1.0f};
const Color kIron{0.75f, 0.78f, 0.84f, 1.0f};
const Color kWeakReady{0.55f, 0.9f, 1.0f, 1.0f};    // col[0]: the weak thrust is ready
const Color kStrongReady{1.0f, 0.4f, 0.1f, 1.0f};   // col[1]: the strong one

constexpr std::string_view kShaftObject = "Shaft";
constexpr std::string_view kPointObject = "Point";
constexpr std::string_view kRingObject = "Ring";

constexpr int kOrderShaft = 6, kOrderPoint = 7, kOrderRing = 8;

const core::WeaponData& spearData() {
  static const core::WeaponData data{{kThrustDuration}, {kCooldown}, {kWeakReady, kStrongReady}};
  return data;
}

core::CollisionWeapon* addHit(platform::SceneObject& o, float damage, float choc) {
  return kit::addHit(o, damage, {choc * 0.7f, choc, choc, choc * 0.8f});
}

void buildSpear(platform::SceneObject& root) {
  platform::World& world = root.world();
  const std::string tag(core::settings::kTagWeaponPart);
  root.tag = tag;
  root.setLayer(core::layers::kWeapon[0]);
  root.transform().setLocalScale({kScale, kScale, 1.0f});

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);

  // The shaft, with its own collider and hit component.
  platform::SceneObject* shaft = world.createObject(std::string(kShaftObject), &root);
  shaft->tag = tag;
  shaft->setLayer(core::layers::kWeapon[0]);
  auto* shaftCollider = shaft->addComponent<platform::CapsuleCollider>();
  shaftCollider->setSize({kShaftWidth, kButtY - kShaftEndY});
  shaftCollider->setOffset({0.0f, (kButtY + kShaftEndY) * 0.5f});
  addSprite(*shaft, platform::SpriteShape::RoundedRectangle, {kShaftWidth, kButtY - kShaftEndY}, kWood, kOrderShaft,
            {0.0f, (kButtY + kShaftEndY) * 0.5f})
      ->cornerRadius = kShaftWidth * 0.5f;
  core::CollisionWeapon* shaftHit = addHit(*shaft, kShaftDamage, kChocShaft);

  // The point: a leaf of iron.
  platform::SceneObject* point = world.createObject(std::string(kPointObject), &root);
  point->tag = tag;
  point->setLayer(core::layers::kWeapon[0]);
  const float h = kPointWidth * 0.5f, base = kShaftEndY + 0.15f, shoulder = kShaftEndY - 0.35f;
  const std::vector<Vec2> leaf{{0.0f, base}, {h, shoulder}, {0.0f, kTipY}, {-h, shoulder}};
  point->addComponent<platform::PolygonCollider>()->setPoints(leaf);
  addSprite(*point, platform::SpriteShape::Polygon, {}, kIron, kOrderPoint)->points = leaf;
  core::CollisionWeapon* pointHit = addHit(*point, kPointDamage, kChocPoint);

  // The ring below the hand: the ready colour (weak or strong) or grey while cooling.
  platform::SceneObject* ring = world.createObject(std::string(kRingObject), &root);
  ring->transform().setLocalPosition({0.0f, kRingY, 0.0f});
  auto* ringSprite =
      addSprite(*ring, platform::SpriteShape::RoundedRectangle, {kRingWidth, kRingHeight}, kWeakReady, kOrderRing);
  ringSprite->cornerRadius = kRingHeight * 0.3f;

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* controller = root.addComponent<SpearCont>();
  auto* thrust = root.addComponent<SpearAttack>();
  thrust->spear = controller;
  thrust->rbSpear = body;
  thrust->attack = dashWhoosh();
  thrust->speedDash = kSpeedDash;
  thrust->setEnabled(false);

  controller->hj = hinge;
  controller->jointUnderFighter = true;
  controller->weapData = &spearData();
  controller->SpearAtt = thrust;
  controller->sp = ringSprite;
  controller->colWeap = shaftHit;
  controller->colWeapPoint = pointHit;
  controller->Rb = body;
  controller->rbManche = body;
  controller->partShaft = shaft;
  controller->partPoint = point;
  controller->maniement = kManiement;

  root.setActive(false);
}

}  // namespace

const platform::Template& spearTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(spear_settings::kSpearTemplate), buildSpear);
  return *t;
}

}  // namespace weapons
