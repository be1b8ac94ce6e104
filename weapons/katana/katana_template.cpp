// The katana's build. Design notes on the tuning:
// - Both hands hold the long grip, 0.4 m apart; each hinge pulls its hand onto its own point of the
//   grip (the connected anchors are the hands' own points, not where they happen to stand when it
//   is equipped). Held by two arms, the blade follows the stick firmly: a handling force of 40 N
//   per unit of stick on a 0.9 kg body.
// - The blade is 2.3 m, curved towards its back; a little shorter than the sword's reach plus the
//   grip, but it swings with the whole body behind it.
// - The slash drives the blade along the aim at 22 m/s for 0.2 s, the arms dragged after it, and
//   lights the blade for 1.2 s; its cooldown of 1.6 s makes the fire almost a standing state for a
//   fighter who keeps slashing.
#include "weapons/katana/katana_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/particle_col_team.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/katana/dragon_spawn.hpp"
#include "weapons/katana/katana_cont.hpp"
#include "weapons/katana/katana_settings.hpp"
#include "weapons/katana/katana_slash.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 80;            // WeaponData.Cooldown[0]: 1.6 s
constexpr int kSlashDuration = 10;       // WeaponData.ActiveDuration[0]: 0.2 s
constexpr float kSlashSpeed = 22.0f;     // KatanaSlash.slashSpeed, m/s
constexpr float kManiement = 2000.0f;    // KatanaCont.maniement: 40 N per unit of stick
constexpr int kFireLife = 60;            // DestroyInTime on the fire: 1.2 s
constexpr float kDamage = 0.1f;
constexpr float kChocWeapon = 2.0f;
constexpr float kChocHead = 3.0f;
constexpr float kChocMember = 2.5f;
constexpr float kChocSmallMember = 2.0f;
constexpr float kMass = 0.9f;
constexpr float kAngularDrag = 2.0f;

// ---- Shape, in the katana's frame: hand 1's point of the grip at the origin, the blade along +y.
constexpr float kGripTop = 0.15f, kGripBottom = -0.55f, kGripWidth = 0.12f;
constexpr Vec2 kHand2Anchor{0.0f, -0.4f};
constexpr float kGuardY = 0.2f, kGuardSize = 0.3f;
constexpr float kBladeStart = 0.25f, kBladeLength = 2.3f, kBladeWidth = 0.14f, kBladeCurve = 0.18f;

const Color kHandleWrap{0.12f, 0.1f, 0.16f, 1.0f};
const Color kGuardColour{0.55f, 0.45f, 0.2f, 1.0f};
const Color kReady{1.0f, 0.86f, 0.45f, 1.0f};  // the blade gilded when the slash is ready; white while cooling

constexpr std::string_view kHiltObject = "Hilt";
constexpr std::string_view kFireObject = "Fire";

constexpr int kOrderBlade = 6, kOrderHilt = 7, kOrderFire = 9;

const core::WeaponData& katanaData() {
  static const core::WeaponData data{{kSlashDuration}, {kCooldown}, {kReady}};
  return data;
}

const core::ColorSheme& fireColours() {
  static const core::ColorSheme colours{{Color{0.35f, 0.7f, 1.0f, 1.0f}, Color{1.0f, 0.45f, 0.15f, 1.0f},
                                         Color{0.45f, 1.0f, 0.35f, 1.0f}, Color{0.85f, 0.4f, 1.0f, 1.0f}}};
  return colours;
}

core::Effect* addFire(platform::SceneObject& root) {
  platform::SceneObject* fire = root.world().createObject(std::string(kFireObject), &root);
  fire->transform().setLocalPosition({0.0f, kBladeStart + kBladeLength * 0.5f, 0.0f});
  auto* ps = fire->addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 120.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.2f, 0.45f);
  ps->startSize = platform::MinMaxFloat::between(0.1f, 0.26f);
  ps->startSpeed = platform::MinMaxFloat::between(0.4f, 1.4f);
  ps->startColor = platform::MinMaxColor(fireColours().Colors[0]);
  ps->emitRadius = kBladeLength * 0.45f;
  ps->worldSpace = true;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 0.8f, 1.0f}, Color{1.0f, 0.6f, 0.2f, 0.0f});
  ps->sortingOrder = kOrderFire;
  auto* colour = fire->addComponent<core::ParticleColTeam>();
  colour->colTeam = &fireColours();
  colour->ps = ps->ref<platform::ParticleSystem>();
  auto* life = fire->addComponent<core::DestroyInTime>();
  life->timeToDesactive = kFireLife;
  auto* link = fire->addComponent<core::Effect>();
  link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
  fire->setActive(false);
  return link;
}

void buildKatana(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);
  root.addComponent<DragonSpawn>();

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = root.addComponent<platform::CapsuleCollider>();
  collider->setSize({kBladeWidth + 0.04f, kBladeLength});
  collider->setOffset({0.0f, kBladeStart + kBladeLength * 0.5f});

  // The blade: a shallow curve towards +x, the back edge, with its point.
  auto* blade = root.addComponent<platform::Sprite>(platform::SpriteShape::Polygon, Vec2{}, kReady);
  const float h = kBladeWidth * 0.5f, mid = kBladeStart + kBladeLength * 0.55f, end = kBladeStart + kBladeLength;
  blade->points = {{-h, kBladeStart},        {h, kBladeStart},  {h + kBladeCurve, mid},
                   {kBladeCurve * 1.2f, end}, {-h + kBladeCurve * 0.6f, end - 0.3f}, {-h + kBladeCurve, mid}};
  blade->sortingOrder = kOrderBlade;

  platform::SceneObject* hilt = world.createObject(std::string(kHiltObject), &root);
  auto* grip = hilt->addComponent<platform::Sprite>(platform::SpriteShape::RoundedRectangle,
                                                    Vec2{kGripWidth, kGripTop - kGripBottom}, kHandleWrap);
  grip->offset = {0.0f, (kGripTop + kGripBottom) * 0.5f};
  grip->cornerRadius = kGripWidth * 0.4f;
  grip->sortingOrder = kOrderHilt;
  auto* guard = hilt->addComponent<platform::Sprite>(platform::SpriteShape::Circle, Vec2{kGuardSize, kGuardSize * 0.6f},
                                                     kGuardColour);
  guard->offset = {0.0f, kGuardY};
  guard->sortingOrder = kOrderHilt;

  // The two hinges pull each hand onto its own point of the grip.
  auto* hinge1 = root.addComponent<platform::HingeJoint>();
  hinge1->setAnchor({0.0f, 0.0f});
  hinge1->setAutoConnectedAnchor(false);
  hinge1->setConnectedAnchor({0.0f, 0.0f});
  auto* hinge2 = root.addComponent<platform::HingeJoint>();
  hinge2->setAnchor(kHand2Anchor);
  hinge2->setAutoConnectedAnchor(false);
  hinge2->setConnectedAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  core::Effect* fire = addFire(root);

  auto* slash = root.addComponent<KatanaSlash>();
  slash->rbKatana = body;
  slash->slashSpeed = kSlashSpeed;
  slash->slashSound = dashWhoosh();
  slash->setEnabled(false);

  auto* controller = root.addComponent<KatanaCont>();
  controller->hj = hinge1;
  controller->hj2 = hinge2;
  controller->weapData = &katanaData();
  controller->DashAttack = slash;
  controller->sp = blade;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;
  controller->fire = fire;

  root.setActive(false);
}

}  // namespace

const platform::Template& katanaTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(katana_settings::kKatanaTemplate), buildKatana);
  return *t;
}

}  // namespace weapons
