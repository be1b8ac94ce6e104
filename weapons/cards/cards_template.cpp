// The cards' build. Design notes on the tuning:
// - The hand is a small fan of three cards on a free hinge at the grip, pushed along the stick
//   (maniement) so it leads the hand a little; the top card's pip is the indicator: the ready
//   kind's colour, gone while cooling (1.6 s).
// - A card weighs 0.1 kg and leaves at 16 m/s along the aim (impulse 1.6) with a light gravity,
//   so it flies in a flat arc; its 150-step fuse is 3 s, long enough to cross any map.
// - The burst grows with the flight: its circle (radius 0.09 m at scale 1) covers 0.5 m on an
//   early touch and 2.7 m at the fuse's end; its push (a point effector) throws enemies away,
//   which is what ends fights without the health bar. Three cards may fly at once.
// - The tether's pull is the card's own rule (offset x min(d^2, 50)); the card hangs where it
//   touched, so a tethered fighter is held near that point for 2 s.
#include "weapons/cards/cards_template.hpp"

#include <string>
#include <string_view>

#include "core/fight/layers.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/adapt_collision.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/effect.hpp"
#include "core/weapon_base/particle_col_team.hpp"
#include "platform/audio/clip_generator.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/curve.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/cards/card_ability.hpp"
#include "weapons/cards/card_cont.hpp"
#include "weapons/cards/cards_settings.hpp"
#include "weapons/cards/carte_trow.hpp"
#include "weapons/shared/template_kit.hpp"
#include "weapons/shared/weapon_sounds.hpp"

namespace weapons {

namespace {

using kit::addSprite;
using kit::sweepClip;

using platform::Color;
using platform::Vec2;

// ---- Tuning (metres, kilograms, physics steps, seconds)
constexpr int kCooldown = 80;             // WeaponData.Cooldown[0]: 1.6 s, every kind
constexpr int kThrowDuration = 10;        // WeaponData.ActiveDuration[0]
constexpr float kManiement = 900.0f;      // CardCont.maniement: 18 N per unit of stick
constexpr float kHandMass = 0.4f;
constexpr float kHandAngularDrag = 3.0f;
constexpr float kHandDamage = 0.04f;      // the hand's own hit component
constexpr float kHandChoc = 1.5f;
constexpr int kPool = 3;                  // cards in flight at once
constexpr float kThrowImpulse = 1.6f;     // CardAbility.SpeedBullet: 16 m/s for a 0.1 kg card
constexpr float kCardMass = 0.1f;
constexpr float kCardGravity = 0.25f;
constexpr float kCardAngularDrag = 4.0f;
constexpr float kBurstRadius = 0.09f;     // at scale 1; the card scales it by 5 to 30
constexpr float kBurstPush = 220.0f;      // point effector, newtons
constexpr float kTetherWidth = 0.06f;

// ---- Shape
constexpr Vec2 kCardSize{0.42f, 0.6f};
constexpr Vec2 kFaceSize{0.28f, 0.44f};
constexpr Vec2 kHandCardSize{0.6f, 0.85f};
constexpr float kFanAngle = 14.0f;        // degrees between the cards of the hand
constexpr float kHandCentreY = 0.55f;     // the fan stands above the grip
constexpr float kPipSize = 0.2f;

const Color kCardBack{0.97f, 0.96f, 0.92f, 1.0f};
const Color kCardEdge{0.55f, 0.1f, 0.15f, 1.0f};
const Color kMarker{1.0f, 0.0f, 1.0f, 0.6f};
const Color kTrailColour{1.0f, 0.35f, 0.15f, 1.0f};
const Color kBurstColour{1.0f, 0.45f, 0.1f, 0.55f};

constexpr std::string_view kFaceObject = "Face";
constexpr std::string_view kTraceObject = "Trace";
constexpr std::string_view kExploseObject = "Explose";
constexpr std::string_view kLineObject = "Lien";
constexpr std::string_view kMarkerObject = "TelepSignal";
constexpr std::string_view kPipObject = "Pip";
constexpr std::string_view kFanObject = "FanCard";

constexpr int kOrderHand = 6, kOrderPip = 8, kOrderCard = 9, kOrderFace = 10, kOrderBurst = 11;

const core::WeaponData& cardsData() {
  static const core::WeaponData data{{kThrowDuration}, {kCooldown}, {Color{1.0f, 1.0f, 1.0f, 1.0f}}};
  return data;
}

// The indicator colours by card kind: exploding, tether, swap.
const core::ColorSheme& kindColours() {
  static const core::ColorSheme colours{
      {Color{1.0f, 0.15f, 0.1f, 1.0f}, Color{0.2f, 0.95f, 0.3f, 1.0f}, Color{1.0f, 0.2f, 1.0f, 1.0f}}};
  return colours;
}

using kit::teamColours;

const core::ParticleConteneur& cardList() {
  static const core::ParticleConteneur list{{&thrownCardTemplate()}};
  return list;
}

struct CardSounds {
  platform::AudioClipRef flick = sweepClip("cardFlick", 0.07f, 0.3f, 1.0f / 1800.0f, 1.0f / 900.0f);
  platform::AudioClipRef boom = sweepClip("cardBoom", 0.35f, 0.7f, 1.0f / 150.0f, 1.0f / 40.0f, {0.03f, 0.5f, 0.0f});
  platform::AudioClipRef snap = sweepClip("cardTether", 0.15f, 0.4f, 1.0f / 400.0f, 1.0f / 700.0f);
  platform::AudioClipRef warp = sweepClip("cardSwap", 0.3f, 0.45f, 1.0f / 300.0f, 1.0f / 1200.0f, {0.02f, 0.6f, 0.0f});
};

const CardSounds& sounds() {
  static const CardSounds s;
  return s;
}

platform::SceneObject* makeTrail(platform::SceneObject& card) {
  platform::SceneObject* trace = card.world().createObject(std::string(kTraceObject), &card);
  auto* ps = trace->addComponent<platform::ParticleSystem>();
  ps->looping = true;
  ps->duration = 1.0f;
  ps->rateOverTime = 60.0f;
  ps->startLifetime = platform::MinMaxFloat::between(0.15f, 0.3f);
  ps->startSize = platform::MinMaxFloat::between(0.08f, 0.18f);
  ps->startSpeed = platform::MinMaxFloat::between(0.2f, 0.8f);
  ps->startColor = platform::MinMaxColor(kTrailColour);
  ps->worldSpace = true;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetime = platform::Gradient::twoColors(Color{1.0f, 1.0f, 1.0f, 0.9f}, Color{1.0f, 1.0f, 1.0f, 0.0f});
  ps->sortingOrder = kOrderCard - 1;
  auto* colour = trace->addComponent<core::ParticleColTeam>();
  colour->colTeam = &teamColours();
  colour->ps = ps->ref<platform::ParticleSystem>();
  return trace;
}

// The burst: its own kinematic body, so it keeps touching while the card stops being simulated.
platform::SceneObject* makeBurst(platform::SceneObject& card, core::ColisionAera*& area,
                                 platform::PointEffector*& push) {
  platform::SceneObject* burst = card.world().createObject(std::string(kExploseObject), &card);
  burst->setLayer(core::layers::kWeapon[0]);
  burst->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Kinematic);
  auto* circle = burst->addComponent<platform::CircleCollider>();
  circle->setRadius(kBurstRadius);
  circle->setTrigger(true);
  addSprite(*burst, platform::SpriteShape::Circle, {kBurstRadius * 2.0f, kBurstRadius * 2.0f}, kBurstColour,
            kOrderBurst);
  area = burst->addComponent<core::ColisionAera>();
  area->ContactRed = true;  // authored for a team-0 owner: the link turns it to the owner's enemies
  area->RemoveCollider = true;
  push = burst->addComponent<platform::PointEffector>();
  push->setForceMagnitude(kBurstPush);
  push->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                        core::layers::bit(core::layers::kBody[3]));
  burst->setActive(false);
  return burst;
}

void buildCard(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.setLayer(core::layers::kWeapon[0]);
  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kCardMass);
  body->setGravityScale(kCardGravity);
  body->setAngularDrag(kCardAngularDrag);
  auto* box = root.addComponent<platform::BoxCollider>();
  box->setSize(kCardSize);
  auto* back = addSprite(root, platform::SpriteShape::RoundedRectangle, kCardSize, kCardBack, kOrderCard);
  back->cornerRadius = 0.05f;

  platform::SceneObject* faceObject = world.createObject(std::string(kFaceObject), &root);
  auto* face = addSprite(*faceObject, platform::SpriteShape::RoundedRectangle, kFaceSize, Color{1, 0, 0, 1},
                         kOrderFace);
  face->cornerRadius = 0.04f;

  platform::SceneObject* trace = makeTrail(root);
  core::ColisionAera* area = nullptr;
  platform::PointEffector* push = nullptr;
  platform::SceneObject* burst = makeBurst(root, area, push);

  platform::SceneObject* lineObject = world.createObject(std::string(kLineObject), &root);
  auto* line = lineObject->addComponent<platform::LineRenderer>();
  line->setPositionCount(2);
  line->setWidth(kTetherWidth);
  line->setColors(Color{0.2f, 1.0f, 0.3f, 1.0f}, Color{0.2f, 1.0f, 0.3f, 0.6f});
  line->setEnabled(false);

  auto* script = root.addComponent<carteTrow>();
  for (auto& marker : script->telepSignal) {
    platform::SceneObject* m = world.createObject(std::string(kMarkerObject), &root);
    addSprite(*m, platform::SpriteShape::Circle, {1.4f, 1.4f}, kMarker, kOrderBurst);
    m->setActive(false);
    marker = m->ref();
  }
  script->card = body;
  script->cardl = face;
  script->bx = box;
  script->Trace = trace;
  script->explose = burst;
  script->colArea = area;
  script->lienO = line;
  script->PowerAbilityAttack = sounds().boom;
  script->PowerAbilityLien = sounds().snap;
  script->PowerAbilityTeleport = sounds().warp;

  auto* link = root.addComponent<core::Effect>();
  link->GameObjlayer.push_back(root.ref());
  link->GameObjlayer.push_back(burst->ref());
  link->colAera.push_back(area->ref<core::ColisionAera>());
  link->PointEff.push_back(push->ref<platform::PointEffector>());
  if (auto* colour = trace->getComponent<core::ParticleColTeam>()) link->colTeam.push_back(colour->ref<core::COLOR_WEAPON>());
  root.addComponent<core::AdaptCollision>();
}

void buildCards(platform::SceneObject& root) {
  platform::World& world = root.world();
  root.tag = std::string(core::settings::kTagWeaponPart);
  root.setLayer(core::layers::kWeapon[0]);

  auto* body = root.addComponent<platform::RigidBody>();
  body->setMass(kHandMass);
  body->setAngularDrag(kHandAngularDrag);
  auto* collider = root.addComponent<platform::BoxCollider>();
  collider->setSize({kHandCardSize.x * 1.5f, kHandCardSize.y});
  collider->setOffset({0.0f, kHandCentreY});

  // The fan: three cards turned about the grip, the middle one on top with the pip.
  for (int i = -1; i <= 1; ++i) {
    platform::SceneObject* fan = world.createObject(std::string(kFanObject), &root);
    fan->transform().setLocalRotation(-kFanAngle * static_cast<float>(i));
    auto* edge = addSprite(*fan, platform::SpriteShape::RoundedRectangle, kHandCardSize + Vec2{0.05f, 0.05f}, kCardEdge,
                           kOrderHand + (i == 0 ? 1 : 0));
    edge->offset = {0.0f, kHandCentreY};
    edge->cornerRadius = 0.06f;
    auto* card = addSprite(*fan, platform::SpriteShape::RoundedRectangle, kHandCardSize, kCardBack,
                           kOrderHand + (i == 0 ? 1 : 0));
    card->offset = {0.0f, kHandCentreY};
    card->cornerRadius = 0.05f;
  }
  platform::SceneObject* pip = world.createObject(std::string(kPipObject), &root);
  pip->transform().setLocalPosition({0.0f, kHandCentreY, 0.0f});
  auto* indicator = addSprite(*pip, platform::SpriteShape::Circle, {kPipSize, kPipSize}, kindColours().Colors[0],
                              kOrderPip);

  auto* hinge = root.addComponent<platform::HingeJoint>();
  hinge->setAnchor({0.0f, 0.0f});

  auto* hit = kit::addHit(root, kHandDamage, kHandChoc);

  auto* power = root.addComponent<CardAbility>();
  power->rb = body;
  power->trow = sounds().flick;
  power->ListPrefabEffect = &cardList();
  power->bullets.setSize(kPool);
  power->SpeedBullet = kThrowImpulse;
  power->setEnabled(false);

  auto* controller = root.addComponent<CardCont>();
  controller->colSch = &kindColours();
  controller->hj = hinge;
  controller->weapData = &cardsData();
  controller->Abilities = power;
  controller->sp = indicator;
  controller->colWeap = hit;
  controller->Rb = body;
  controller->maniement = kManiement;

  root.setActive(false);
}

}  // namespace

const platform::Template& cardsTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(cards_settings::kCardsTemplate), buildCards);
  return *t;
}

const platform::Template& thrownCardTemplate() {
  static const platform::Template* t =
      platform::TemplateRegistry::global().add(std::string(cards_settings::kThrownCardTemplate), buildCard);
  return *t;
}

}  // namespace weapons
