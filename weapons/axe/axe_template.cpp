// The axe's build. Design notes on the tuning:
// - A 1.7 m handle with a broad head, 1.1 kg: heavier than the sword, so a swing carries the arm;
//   the hand holds it on a free hinge and the handling push (14 N per unit of stick) leads it.
// - The leap throws the pelvis up for 19 steps and the slam drives it and the axe down until step
//   59; the power lasts 70 steps, so a blast can go off from step 36 to 70, which is when the
//   falling axe meets the ground or an enemy. Cooldown 3 s from firing.
// - The blast is a circle of 1 m radius growing to 2.4 m in a third of a second; it takes 20% of
//   an enemy's health at most once, and its push throws fighters out of it.
#include "weapons/axe/axe_template.hpp"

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
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/axe/axe_col.hpp"
#include "weapons/axe/axe_cont.hpp"
#include "weapons/axe/axe_explosion.hpp"
#include "weapons/axe/axe_settings.hpp"
#include "weapons/shared/explosion_hit_box.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kDuration = 70;          // WeaponData.ActiveDuration[0]
constexpr int kCooldown = 150;         // WeaponData.Cooldown[0]
constexpr float kManiement = 700.0f;   // AxeCont.maniement: 14 N per unit of stick
constexpr float kMass = 1.1f;
constexpr float kAngularDrag = 1.0f;
constexpr float kDamage = 0.14f;
constexpr float kChocWeapon = 2.5f, kChocHead = 3.5f, kChocMember = 3.0f, kChocSmallMember = 2.5f;
constexpr float kBlastDamage = 0.2f;
constexpr float kBlastRadius = 1.0f;   // at scale 1
constexpr float kBlastGrowth = 0.09f;  // scale per step (explosionHitBox.Inc)
constexpr int kBlastSteps = 16;        // DestroyInTime.timeToDesactive
constexpr float kBlastPush = 350.0f;   // point effector, newtons

// ---- Shape, in the axe's frame: the grip at the origin, the handle along +y.
constexpr float kHandleLength = 1.7f, kHandleWidth = 0.12f;
constexpr float kHeadY = 1.4f;             // the head's centre on the handle
constexpr float kStrikeRadius = 0.5f;      // the striking area around the head

const Color kWood{0.5f, 0.32f, 0.16f, 1.0f};
const Color kSteel{0.72f, 0.75f, 0.8f, 1.0f};
const Color kReady{1.0f, 0.45f, 0.15f, 1.0f};
const Color kBlastColour{1.0f, 0.55f, 0.15f, 0.6f};

constexpr std::string_view kEdgeObject = "Edge";
constexpr int kOrderHandle = 6, kOrderHead = 7, kOrderEdge = 8, kOrderBlast = 11;

const core::WeaponData& axeData() {
  static const core::WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

const core::ParticleConteneur& blastList() {
  static const core::ParticleConteneur list{{&axeBlastTemplate()}};
  return list;
}

platform::AudioClipRef boom() {
  static const platform::AudioClipRef clip =
      kit::sweepClip("axeBlast", 0.45f, 0.8f, 1.0f / 120.0f, 1.0f / 35.0f, {0.03f, 0.5f, 0.0f});
  return clip;
}

void buildAxe(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kMass);
  body->setAngularDrag(kAngularDrag);
  auto* handle = root.addComponent<platform::CapsuleCollider>();
  handle->setSize({kHandleWidth * 2.0f, kHandleLength});
  handle->setOffset({0.0f, kHandleLength * 0.5f});
  auto* strike = root.addComponent<platform::CircleCollider>();
  strike->setRadius(kStrikeRadius);
  strike->setOffset({0.25f, kHeadY});
  strike->setTrigger(true);

  addSprite(root, platform::SpriteShape::RoundedRectangle, {kHandleWidth, kHandleLength}, kWood, kOrderHandle,
            {0.0f, kHandleLength * 0.5f})
      ->cornerRadius = kHandleWidth * 0.5f;
  // The head: a bearded blade to the right of the handle, the indicator along its edge.
  auto* head = addSprite(root, platform::SpriteShape::Polygon, {}, kSteel, kOrderHead);
  head->points = {{-0.12f, kHeadY + 0.15f}, {0.3f, kHeadY + 0.2f}, {0.62f, kHeadY + 0.45f},
                  {0.6f, kHeadY - 0.45f}, {0.3f, kHeadY - 0.2f}, {-0.12f, kHeadY - 0.15f}};
  platform::SceneObject* edgeObject = world.createObject(std::string(kEdgeObject), &root);
  auto* edge = addSprite(*edgeObject, platform::SpriteShape::Polygon, {}, kReady, kOrderEdge);
  edge->points = {{0.52f, kHeadY + 0.38f}, {0.62f, kHeadY + 0.45f}, {0.6f, kHeadY - 0.45f}, {0.5f, kHeadY - 0.37f}};

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kDamage, {kChocWeapon, kChocHead, kChocMember, kChocSmallMember});

  auto* power = root.addComponent<AxeExplosion>();
  power->rbAxe = body;
  power->explosion = boom();
  power->ListPrefabEffect = &blastList();
  power->setEnabled(false);
  root.addComponent<AxeCol>()->axeAbility = power;

  auto* controller = root.addComponent<AxeCont>();
  controller->hj = hinge;
  controller->weapData = &axeData();
  controller->DashAttack = power;
  controller->sp = edge;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

void buildBlast(platform::SceneObject& root) {
  root.setLayer(core::layers::kWeapon[0]);
  // Its own kinematic body: the blast stays where the axe struck while the axe swings on.
  root.addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  auto* circle = root.addComponent<platform::CircleCollider>();
  circle->setRadius(kBlastRadius);
  circle->setTrigger(true);
  addSprite(root, platform::SpriteShape::Circle, {kBlastRadius * 2.0f, kBlastRadius * 2.0f}, kBlastColour,
            kOrderBlast);
  auto* area = root.addComponent<core::ColisionAera>();
  area->DAMAGE = kBlastDamage;
  area->ContactRed = true;  // authored for a team-0 owner: the link turns it to the owner's enemies
  area->RemoveCollider = true;
  area->DefaultTime = kBlastSteps + 10;  // one hit per blast
  auto* push = root.addComponent<platform::PointEffector>();
  push->setForceMagnitude(kBlastPush);
  push->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                        core::layers::bit(core::layers::kBody[3]));
  auto* grow = root.addComponent<explosionHitBox>();
  grow->tailleFixe = 1.0f;
  grow->Inc = kBlastGrowth;
  root.addComponent<core::DestroyInTime>()->timeToDesactive = kBlastSteps;

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->colAera.push_back(area->ref<core::ColisionAera>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
}

}  // namespace

const platform::Template& axeTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(axe_settings::kAxeTemplate), buildAxe);
  return *t;
}

const platform::Template& axeBlastTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(axe_settings::kAxeBlastTemplate), buildBlast);
  return *t;
}

}  // namespace weapons
