// The claws' build. Design notes on the tuning:
// - Each claw is a glove with three blades of 0.75 m on a free hinge at the hand: short reach,
//   two striking parts, and the blades swing after the hand like a flail. Each hinge pulls its hand
//   onto the glove's centre (the connected anchor is the hand's own point).
// - On the ground the stick drives hand 2 at 14 / 1.7 = 8 m/s, so the claws punch where the stick
//   points while the fighter stands; in the air the hand is left to the fighter's own steering.
// - The power leaves the arms limp for 1.2 s: the claws then flail with the body's momentum. Its
//   cooldown of 2.4 s keeps it an occasional frenzy. The gems on the gloves show it ready.
#include "weapons/claws/claws_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/claws/claw_ability.hpp"
#include "weapons/claws/claw_cont.hpp"
#include "weapons/claws/claws_settings.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 120;           // WeaponData.Cooldown[0]: 2.4 s
constexpr int kFrenzyDuration = 60;      // WeaponData.ActiveDuration[0]: 1.2 s of limp arms
constexpr float kSpeedMain = 14.0f;      // clawCont.speedMain: hand 2 at 8.2 m/s
constexpr float kMass = 0.35f;
constexpr float kAngularDrag = 3.0f;
constexpr float kDamage = 0.07f;         // per claw
constexpr float kChocWeapon = 1.5f;
constexpr float kChocHead = 2.5f;
constexpr float kChocMember = 2.0f;
constexpr float kChocSmallMember = 1.5f;

// ---- Shape, in a claw's frame: the glove's centre at the origin, the blades along +y.
constexpr float kGloveSize = 0.36f;
constexpr float kBladeLength = 0.75f, kBladeWidth = 0.07f, kBladeSpread = 0.12f;
constexpr float kGemSize = 0.14f;

const Color kGlove{0.22f, 0.2f, 0.24f, 1.0f};
const Color kBlade{0.8f, 0.82f, 0.86f, 1.0f};
const Color kReady{1.0f, 0.25f, 0.3f, 1.0f};
const Color kGemStart{0.55f, 0.1f, 0.12f, 1.0f};  // the gems before the first cooldown ends

constexpr std::string_view kClaw2Object = "Claw2";

constexpr int kOrderBlade = 6, kOrderGlove = 7, kOrderGem = 8;

const core::WeaponData& clawsData() {
  static const core::WeaponData data{{kFrenzyDuration}, {kCooldown}, {kReady}};
  return data;
}

struct Claw {
  platform::RigidBody* body = nullptr;
  platform::HingeJoint* hinge = nullptr;
  platform::Sprite* gem = nullptr;
  core::CollisionWeapon* hit = nullptr;
};

Claw buildClaw(platform::SceneObject& o) {
  Claw c;
  o.tag = std::string(core::settings::kTagWeaponPart);
  o.setLayer(core::layers::kWeapon[0]);
  c.body = o.addComponent<platform::RigidBody>();
  c.body->setMass(kMass);
  c.body->setAngularDrag(kAngularDrag);
  o.addComponent<platform::CircleCollider>()->setRadius(kGloveSize * 0.5f);
  auto* blades = o.addComponent<platform::CapsuleCollider>();
  blades->setSize({kBladeSpread * 2.0f + kBladeWidth, kBladeLength});
  blades->setOffset({0.0f, kGloveSize * 0.3f + kBladeLength * 0.5f});

  for (int i = -1; i <= 1; ++i) {
    auto* blade = o.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kBlade);
    const float x = kBladeSpread * static_cast<float>(i), w = kBladeWidth * 0.5f, base = kGloveSize * 0.3f;
    const float top = base + kBladeLength * (i == 0 ? 1.0f : 0.85f);
    blade->points = {{x - w, base}, {x + w, base}, {x + w + 0.05f, top - 0.2f}, {x + 0.1f, top}, {x - w + 0.03f, top - 0.25f}};
    blade->sortingOrder = kOrderBlade;
  }
  auto* glove = o.addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{kGloveSize, kGloveSize}, kGlove);
  glove->sortingOrder = kOrderGlove;
  c.gem = o.addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{kGemSize, kGemSize}, kGemStart);
  c.gem->sortingOrder = kOrderGem;

  c.hinge = o.addComponent<platform::HingeJoint>();
  c.hinge->setAnchor({0.0f, 0.0f});
  c.hinge->setAutoConnectedAnchor(false);
  c.hinge->setConnectedAnchor({0.0f, 0.0f});

  c.hit = o.addComponent<core::CollisionWeapon>();
  c.hit->DAMAGE = kDamage;
  c.hit->chocpowerWeapon = kChocWeapon;
  c.hit->chocpowerTete = kChocHead;
  c.hit->chocpowerMember = kChocMember;
  c.hit->chocpowerSmallMember = kChocSmallMember;
  c.hit->Arme_Data = &weaponContactSounds();
  return c;
}

void buildClaws(platform::SceneObject& root) {
  const Claw one = buildClaw(root);
  platform::SceneObject* second = root.world().createObject(std::string(kClaw2Object), &root);
  const Claw two = buildClaw(*second);

  auto* frenzy = root.addComponent<clawAbility>();
  frenzy->setEnabled(false);

  auto* controller = root.addComponent<clawCont>();
  controller->hj = one.hinge;
  controller->hj2 = two.hinge;
  controller->weapData = &clawsData();
  controller->DashAttack = frenzy;
  controller->sp = one.gem;
  controller->sps = {one.gem, two.gem};
  controller->colWeap = one.hit;
  controller->colWeap2 = two.hit;
  controller->speedMain = kSpeedMain;
  controller->rbgloves = {one.body, two.body};

  root.setActive(false);
}

}  // namespace

const platform::Template& clawsTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(claws_settings::kClawsTemplate), buildClaws);
  return *t;
}

}  // namespace weapons
