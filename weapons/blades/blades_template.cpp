// The blades' build. Design notes on the tuning:
// - Two short curved blades (1.2 m), one in each hand on free hinges, light (0.4 kg) so the hands
//   lead them; no handling force: the arms do the fighting.
// - A throw leaves at about 26 m/s along the aim, spinning; the pull back grows with the cube of
//   the distance (retrunspeed 2: 4 N at 3 m, 67 N at 10 m), so a blade flies out, slows and comes
//   home, caught within 5 m after at least 0.6 s. One throw every 1.4 s.
// - The beam between the blades (charged over 4 s, 1 s long) is a damaging strip along the line;
//   its sprite and body are a unit length that the controller stretches.
#include "weapons/blades/blades_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/blades/blades_ability.hpp"
#include "weapons/blades/blades_cont.hpp"
#include "weapons/blades/blades_settings.hpp"
#include "weapons/shared/suiveur.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 70;            // WeaponData.Cooldown[0]: a throw every 1.4 s
constexpr int kThrowDuration = 10;       // WeaponData.ActiveDuration[0]
constexpr float kLaunchSpeed = 8.0f;     // BladesAbility.LaunchSpeed: 10.4 N s, 26 m/s for 0.4 kg
constexpr float kReturnSpeed = 2.0f;     // BladesCont.retrunspeed
constexpr float kMass = 0.4f;
constexpr float kAngularDrag = 1.5f;
constexpr float kDamage = 0.09f, kChoc = 2.5f;
constexpr float kBeamDamage = 0.08f;
constexpr int kBeamCooldown = 10;        // steps between two hurts of the beam
constexpr float kIndicatorHeight = 1.2f; // above the head
constexpr float kIndicatorSpeed = 12.0f;

// ---- Shape, in a blade's own frame: the grip at the origin, the edge curving along +y.
constexpr float kBladeLength = 1.2f, kBladeWidth = 0.22f;
constexpr float kBeamUnitHeight = 0.3f;  // times the controller's 1.176
constexpr float kIndicSize = 1.0f;       // scaled by the charge up to 0.57

const Color kSteel{0.8f, 0.85f, 0.95f, 1.0f};
const Color kGrip{0.15f, 0.15f, 0.2f, 1.0f};
const Color kBeam{0.4f, 0.95f, 1.0f, 0.8f};

constexpr std::string_view kBlade2Object = "Blade2";
constexpr std::string_view kIndicObject = "UltIndicator";
constexpr std::string_view kLineObject = "BeamLine";
constexpr std::string_view kBeamObject = "Beam";

constexpr int kOrderBlade = 6, kOrderBeam = 9, kOrderIndic = 10;

const core::WeaponData& bladesData() {
  static const core::WeaponData data{{kThrowDuration}, {kCooldown}, {}};
  return data;
}

struct BladeParts {
  platform::RigidBody* body;
  platform::HingeJoint* hinge;
  platform::Sprite* picture;
  core::CollisionWeapon* hit;
  core::teleportable* marker;
};

BladeParts buildBlade(platform::SceneObject& o, float side) {
  o.tag = std::string(core::settings::kTagWeaponPart);
  o.setLayer(core::layers::kWeapon[0]);
  auto* body = o.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* collider = o.addComponent<platform::CapsuleCollider>();
  collider->setSize({kBladeWidth, kBladeLength});
  collider->setOffset({0.0f, kBladeLength * 0.5f});
  auto* picture = addSprite(o, platform::SpriteShape::Polygon, {}, kSteel, kOrderBlade);
  picture->points = {{0.0f, 0.1f}, {side * kBladeWidth, 0.3f}, {side * kBladeWidth * 0.8f, kBladeLength * 0.8f},
                     {0.0f, kBladeLength}, {-side * kBladeWidth * 0.3f, kBladeLength * 0.6f}, {-side * 0.05f, 0.2f}};
  addSprite(o, platform::SpriteShape::RoundedRectangle, {0.12f, 0.3f}, kGrip, kOrderBlade + 1)->cornerRadius = 0.05f;
  auto* hinge = o.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});
  hinge->setAutoConnectedAnchor(false);  // a caught blade snaps back into the palm
  hinge->setConnectedAnchor({0.0f, 0.0f});
  auto* hit = kit::addHit(o, kDamage, kChoc);
  auto* marker = o.addComponent<core::teleportable>();
  return {body, hinge, picture, hit, marker};
}

void buildBlades(platform::SceneObject& root) {
  platform::World& world = root.world();
  const BladeParts first = buildBlade(root, 1.0f);
  platform::SceneObject* second = world.createObject(std::string(kBlade2Object), &root);
  second->transform().setLocalPosition({0.6f, 0.0f, 0.0f});
  const BladeParts other = buildBlade(*second, -1.0f);

  // The charge indicator, carried over the head.
  platform::SceneObject* indic = world.createObject(std::string(kIndicObject), &root);
  auto* follow = indic->addComponent<suiveur>();
  follow->delay = kIndicatorHeight;
  follow->speed = kIndicatorSpeed;
  platform::SceneObject* indicPicture = world.createObject(std::string(kIndicObject), indic);
  auto* indicSprite = addSprite(*indicPicture, platform::SpriteShape::Circle, {kIndicSize, kIndicSize},
                                Color{0.0f, 0.0f, 0.0f, 1.0f}, kOrderIndic);

  // The beam: a line for the eye and a stretched strip that hurts.
  platform::SceneObject* lineObject = world.createObject(std::string(kLineObject), &root);
  auto* line = lineObject->addComponent<platform::LineRenderer>();
  line->setPositionCount(2);
  line->setWidth(0.12f);
  line->setColors(Color{1.0f, 1.0f, 1.0f, 1.0f}, kBeam);
  line->sortingOrder = kOrderBeam + 1;
  lineObject->setActive(false);
  platform::SceneObject* beam = world.createObject(std::string(kBeamObject), &root);
  beam->setLayer(core::layers::kWeapon[0]);
  auto* strip = beam->addComponent<platform::BoxCollider>();
  strip->setSize({1.0f, kBeamUnitHeight});
  strip->setTrigger(true);
  addSprite(*beam, platform::SpriteShape::Rectangle, {1.0f, kBeamUnitHeight}, kBeam, kOrderBeam);
  auto* area = beam->addComponent<core::ColisionAera>();
  area->DAMAGE = kBeamDamage;
  area->DefaultTime = kBeamCooldown;
  area->RemoveCollider = true;  // the strip stays solid through its cooldown
  area->ContactRed = true;
  beam->setActive(false);

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(beam->ref());
  link->colAera.push_back(area->ref<core::ColisionAera>());

  auto* throwPower = root.addComponent<BladesAbility>();
  auto* controller = root.addComponent<BladesCont>();
  throwPower->blades = controller;
  throwPower->lance = dashWhoosh();
  throwPower->LaunchSpeed = kLaunchSpeed;
  throwPower->setEnabled(false);

  controller->hjs = {first.hinge, other.hinge};
  controller->weapData = &bladesData();
  controller->DashAttack = throwPower;
  controller->sps = {first.picture, other.picture};
  controller->spIndic = indicSprite;
  controller->colWeap = first.hit;
  controller->colWeaps = {first.hit, other.hit};
  controller->rbBlades = {first.body, other.body};
  controller->telep = {first.marker, other.marker};
  controller->Indic = follow;
  controller->Line = line;
  controller->elec = &beam->transform();
  controller->retrunspeed = kReturnSpeed;
  controller->eff = link;
  controller->elecLine = dashWhoosh();
  root.setActive(false);
}

}  // namespace

const platform::Template& bladesTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(blades_settings::kBladesTemplate), buildBlades);
  return *t;
}

}  // namespace weapons
