// The fighter's build. Design notes on the tuning:
// - The figure stands on the feet's lift: while a foot touches ground the pelvis is moved up at
//   5.5 m/s, which the legs (hips and knees, limited hinges) hold back, so the legs straighten and
//   carry the body. Balance turns torso and pelvis upright every step from last step's angle.
// - The legs swing against each other at `kLegSwing` degrees per second; the knees' limits follow
//   the stick so that the feet push the body the way it is steered. The hand leads: it is moved
//   along the stick at `kHandSpeed` and the arm drags the torso after it.
// - The hand speed is what the whole figure is dragged by: a hand moved faster lifts and flings the
//   body after it (a held stick climbs, a dash carries the fighter over edges and into pits). At
//   8 m/s the sword still strikes hard enough to knock a fighter out, and a computer fighter far
//   less often throws itself out of the arena.
// - Masses are those of a light ragdoll: heavy enough that hits knock it about, light enough that
//   the lift and the balance win against gravity.
#include "scenes/fighter/fighter_template.hpp"

#include <string>

#include "core/fighter/barre.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/colour_settings.hpp"
#include "core/ai/bot_ai.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/fighter/congelation.hpp"
#include "core/fighter/hum_cont.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/jambe.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_ability.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fighter/regroup.hpp"
#include "core/fighter/securl.hpp"
#include "core/fighter/tournate_state.hpp"
#include "core/fighter/traverse_col.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fighter/energy_shield.hpp"
#include "scenes/fighter/fighter_look.hpp"

namespace scenes {

namespace {

// The parts' object names, from the colour-code table by which the colouring and the look find them.
namespace cs = core::colour_settings;
constexpr std::string_view kHeadName = cs::kPartNames[0], kArm1Name = cs::kPartNames[1],
                           kHand1Name = cs::kPartNames[2], kTorsoName = cs::kPartNames[3],
                           kPelvisName = cs::kPartNames[4], kLeg1Name = cs::kPartNames[5],
                           kFoot1Name = cs::kPartNames[6], kArm2Name = cs::kPartNames[7],
                           kHand2Name = cs::kPartNames[8], kLeg2Name = cs::kPartNames[9],
                           kFoot2Name = cs::kPartNames[10];

// ---- Tuning (metres, kilograms, degrees, seconds)
constexpr float kHandSpeed = 8.0f;        // PlayerDirection.speed
constexpr float kLegSwing = 260.0f;       // Jambe.revSpeed
constexpr float kExtraLift = 0.0f;        // Pied.puissanceJump
constexpr float kLimbWidth = 0.26f;
constexpr float kHeadRadius = 0.42f;
constexpr int kShieldHeldSteps = 0;       // PlayerAbility.ShieldT: no hold at the start

constexpr float kShinLength = 1.15f, kThighLength = 1.15f;
constexpr float kPelvisHeight = 0.6f, kTorsoHeight = 1.35f;
constexpr float kUpperArmLength = 0.95f, kForearmLength = 0.95f;

constexpr float kShinMass = 0.8f, kThighMass = 1.0f, kPelvisMass = 1.6f, kTorsoMass = 2.4f;
constexpr float kHeadMass = 0.8f, kUpperArmMass = 0.5f, kForearmMass = 0.45f;

// Heights of the joints above the feet.
constexpr float kKneeY = kShinLength;
constexpr float kHipY = kKneeY + kThighLength;
constexpr float kWaistY = kHipY + kPelvisHeight * 0.5f;
constexpr float kNeckY = kHipY + kPelvisHeight * 0.4f + kTorsoHeight;
constexpr float kShoulderY = kNeckY - 0.15f;
constexpr float kElbowY = kShoulderY - kUpperArmLength;

const platform::Color kBodyColor = platform::Color::rgb(30, 30, 36);
const platform::Color kHeadColor = platform::Color::rgb(245, 245, 245);

struct Part {
  platform::SceneObject* object;
  platform::RigidBody* body;
};

Part makeCapsule(platform::SceneObject& root, std::string_view name, std::string_view tag, float centreY, float width,
                 float height, float mass, int order) {
  platform::World& world = root.world();
  platform::SceneObject* o = world.createObject(std::string(name), &root);
  o->tag = std::string(tag);
  o->setLayer(core::layers::kBody[0]);
  o->transform().setLocalPosition({0.0f, centreY, 0.0f});
  auto* body = o->addComponent<platform::RigidBody>();
  body->setMass(mass);
  body->setAngularDrag(0.05f);
  auto* collider = o->addComponent<platform::CapsuleCollider>();
  collider->setSize({width, height});
  auto* sprite = o->addComponent<platform::Sprite>(platform::SpriteShape::Capsule, platform::Vec2{width, height},
                                                   kBodyColor);
  sprite->sortingOrder = order;
  return {o, body};
}

platform::HingeJoint* hinge(Part own, Part to, float jointY, float lower, float upper) {
  auto* j = own.object->addComponent<platform::HingeJoint>();
  j->setConnectedBody(to.body);
  float localY = jointY - own.object->transform().localPosition().y;
  j->setAnchor({0.0f, localY});
  j->setLimits(lower, upper);
  j->setUseLimits(true);
  return j;
}

// The fighter's own hit burst: particles and a blast that pushes the enemies away from the hit.
platform::SceneObject* makeHitBurst(platform::SceneObject& root) {
  platform::World& world = root.world();
  platform::SceneObject* burst = world.createObject("ImpactDedic", &root);
  auto* ps = burst->addComponent<platform::ParticleSystem>();
  ps->looping = false;
  ps->duration = 0.3f;
  ps->rateOverTime = 0.0f;
  ps->bursts.push_back({0.0f, 14});
  ps->startLifetime = platform::MinMaxFloat(0.3f);
  ps->startSize = platform::MinMaxFloat::between(0.15f, 0.3f);
  ps->startSpeed = platform::MinMaxFloat::between(3.0f, 8.0f);
  ps->sortingOrder = 20;
  platform::SceneObject* blast = world.createObject("Blast", burst);
  blast->setLayer(core::layers::kWeapon[0]);
  auto* trigger = blast->addComponent<platform::CircleCollider>();
  trigger->setRadius(0.8f);
  trigger->setTrigger(true);
  auto* effector = blast->addComponent<platform::PointEffector>();
  effector->setForceMagnitude(60.0f);
  // Authored for a team-0 owner: the enemies' bodies (the hit set-up turns it for the real team).
  effector->setColliderMask(core::layers::bit(core::layers::kBody[1]) | core::layers::bit(core::layers::kBody[2]) |
                            core::layers::bit(core::layers::kBody[3]));
  burst->setActive(false);
  return burst;
}

void buildFighter(platform::SceneObject& root) {
  using core::settings::kTagHead;
  using core::settings::kTagMember;
  using core::settings::kTagSmallMember;
  platform::World& world = root.world();

  auto* hub = root.addComponent<core::PlayerDirection>();
  auto* health = root.addComponent<core::CharHP>();

  // Back limbs draw behind the torso, front limbs in front.
  Part foot2 = makeCapsule(root, kFoot2Name, kTagSmallMember, kShinLength * 0.5f, kLimbWidth, kShinLength, kShinMass, 0);
  Part leg2 = makeCapsule(root, kLeg2Name, kTagMember, kKneeY + kThighLength * 0.5f, kLimbWidth, kThighLength,
                          kThighMass, 0);
  Part arm2 = makeCapsule(root, kArm2Name, kTagMember, kShoulderY - kUpperArmLength * 0.5f, kLimbWidth * 0.85f,
                          kUpperArmLength, kUpperArmMass, 0);
  Part hand2 = makeCapsule(root, kHand2Name, kTagSmallMember, kElbowY - kForearmLength * 0.5f, kLimbWidth * 0.85f,
                           kForearmLength, kForearmMass, 0);
  Part pelvis = makeCapsule(root, kPelvisName, kTagMember, kHipY + kPelvisHeight * 0.3f, kLimbWidth * 1.6f, kPelvisHeight,
                            kPelvisMass, 1);
  Part torso = makeCapsule(root, kTorsoName, kTagMember, kNeckY - kTorsoHeight * 0.5f, kLimbWidth * 1.7f, kTorsoHeight,
                           kTorsoMass, 1);
  Part foot1 = makeCapsule(root, kFoot1Name, kTagSmallMember, kShinLength * 0.5f, kLimbWidth, kShinLength, kShinMass, 2);
  Part leg1 = makeCapsule(root, kLeg1Name, kTagMember, kKneeY + kThighLength * 0.5f, kLimbWidth, kThighLength,
                          kThighMass, 2);
  Part arm1 = makeCapsule(root, kArm1Name, kTagMember, kShoulderY - kUpperArmLength * 0.5f, kLimbWidth * 0.85f,
                          kUpperArmLength, kUpperArmMass, 3);
  Part hand1 = makeCapsule(root, kHand1Name, kTagSmallMember, kElbowY - kForearmLength * 0.5f, kLimbWidth * 0.85f,
                           kForearmLength, kForearmMass, 3);

  // The head: a circle, drawn light with a dark rim.
  platform::SceneObject* headObject = world.createObject(std::string(kHeadName), &root);
  headObject->tag = std::string(kTagHead);
  headObject->setLayer(core::layers::kBody[0]);
  headObject->transform().setLocalPosition({0.0f, kNeckY + kHeadRadius * 0.9f, 0.0f});
  auto* headBody = headObject->addComponent<platform::RigidBody>();
  headBody->setMass(kHeadMass);
  headObject->addComponent<platform::CircleCollider>()->setRadius(kHeadRadius);
  auto* rim = headObject->addComponent<platform::Sprite>(platform::SpriteShape::Circle,
                                                         platform::Vec2{kHeadRadius * 2, kHeadRadius * 2}, kBodyColor);
  rim->sortingOrder = 4;
  platform::SceneObject* face = world.createObject("Visage", headObject);
  auto* faceSprite = face->addComponent<platform::Sprite>(
      platform::SpriteShape::Circle, platform::Vec2{kHeadRadius * 1.6f, kHeadRadius * 1.6f}, kHeadColor);
  faceSprite->sortingOrder = 5;
  Part head{headObject, headBody};

  // Joints: each on the lower or outer part, connected towards the pelvis.
  hinge(head, torso, kNeckY, -40.0f, 40.0f);
  platform::HingeJoint* waist = hinge(torso, pelvis, kWaistY, -25.0f, 25.0f);
  hinge(arm1, torso, kShoulderY, -180.0f, 180.0f)->setUseLimits(false);
  hinge(arm2, torso, kShoulderY, -180.0f, 180.0f)->setUseLimits(false);
  hinge(hand1, arm1, kElbowY, -150.0f, 0.0f);
  hinge(hand2, arm2, kElbowY, -150.0f, 0.0f);
  platform::HingeJoint* hip1 = hinge(leg1, pelvis, kHipY, -50.0f, 50.0f);
  platform::HingeJoint* hip2 = hinge(leg2, pelvis, kHipY, -50.0f, 50.0f);
  hinge(foot1, leg1, kKneeY, -40.0f, 0.0f);
  hinge(foot2, leg2, kKneeY, 0.0f, 40.0f);

  // Balance on torso and pelvis.
  auto* balanceTorso = torso.object->addComponent<core::Equilibre>();
  auto* balancePelvis = pelvis.object->addComponent<core::Equilibre>();

  // Legs and feet.
  auto makeLeg = [&](Part leg, Part foot, int state, float sense) {
    auto* j = leg.object->addComponent<core::Jambe>();
    j->rb = leg.body;
    j->BrasMove = hub;
    j->revSpeed = kLegSwing;
    j->pied = foot.object;
    j->state = state;
    j->direction = sense;
    auto* p = foot.object->addComponent<core::Pied>();
    p->rg = pelvis.body;
    p->puissanceJump = kExtraLift;
    p->DirectionJoueur = hub;
    return std::pair{j, p};
  };
  auto [jambe1, pied1] = makeLeg(leg1, foot1, 1, -1.0f);
  auto [jambe2, pied2] = makeLeg(leg2, foot2, 2, 1.0f);
  jambe1->jambe2 = leg2.object;
  jambe2->jambe2 = leg1.object;

  // Every body part frees itself from tangles with other fighters and is knocked off balance by
  // weapon strikes.
  for (Part part : {head, torso, pelvis, arm1, arm2, hand1, hand2, leg1, leg2, foot1, foot2}) {
    auto* traverse = part.object->addComponent<core::TraverseCol>();
    traverse->equil1 = balanceTorso->ref<core::Equilibre>();
    traverse->equil2 = balancePelvis->ref<core::Equilibre>();
  }

  // The weapon-layer object, which is the energy shield (switched off until raised), and the
  // fighter's own hit component, kept switched off: it only sets up the fighter's hit burst for
  // its team.
  platform::SceneObject* bout = world.createObject("Bout", &root);
  bout->setLayer(core::layers::kWeapon[0]);
  buildEnergyShield(*bout);
  platform::SceneObject* ownHit = world.createObject("ColWeap", &root);
  ownHit->setLayer(core::layers::kWeapon[0]);
  auto* ownHitComponent = ownHit->addComponent<core::CollisionWeapon>();
  ownHit->setActive(false);

  // The health bar above the head: a background and the bar that shrinks towards its right end.
  platform::SceneObject* barFrame = world.createObject("BarreVie", &root);
  barFrame->transform().setLocalPosition({0.0f, kNeckY + kHeadRadius * 2.0f + 0.5f, 0.0f});
  barFrame->transform().setLocalScale({0.25f, 0.25f, 1.0f});
  auto* barBack = barFrame->addComponent<platform::Sprite>(platform::SpriteShape::Rectangle,
                                                           platform::Vec2{core::barre::kBarLength * 2.0f + 0.3f, 0.8f},
                                                           platform::Color::rgb(20, 20, 20, 200));
  barBack->sortingOrder = 30;
  platform::SceneObject* barFill = world.createObject("Barre", barFrame);
  auto* barSprite = barFill->addComponent<platform::Sprite>(
      platform::SpriteShape::Rectangle, platform::Vec2{core::barre::kBarLength * 2.0f, 0.55f},
      platform::Color::rgb(80, 220, 90));
  barSprite->sortingOrder = 31;
  auto* bar = barFill->addComponent<core::barre>();
  bar->hp = health;
  bar->bar = {barSprite, barBack};
  barBack->setEnabled(false);
  barSprite->setEnabled(false);

  // The hub.
  hub->rb = hand1.body;
  hub->speed = kHandSpeed;
  hub->RelativeCorpsPoint = torso.body;
  hub->pieds = {pied1, pied2};
  hub->jambes = {jambe1, jambe2};
  hub->corps = {balanceTorso, balancePelvis};
  hub->tete = head.body;
  hub->corpsR = torso.body;
  hub->PiedsR = {foot1.body, foot2.body};
  hub->mainsR = {hand1.body, hand2.body};
  hub->BrasR = {arm1.body, arm2.body};
  hub->JambesR = {leg1.body, leg2.body};
  hub->rb2 = torso.body;
  hub->corp = waist;
  hub->jambesJ1 = hip1;
  hub->jambesJ2 = hip2;
  hub->AvanceCorps = pelvis.body;
  hub->CharData = health;
  hub->ImpactDedic = makeHitBurst(root);

  // Steering: the fight set-up switches on one of these per slot (a human's stick or a computer
  // fighter of the slot's level). The human input keeps running after death (it lets go of the
  // stick then), so only the computer fighter is among the controls death switches off.
  auto* human = root.addComponent<core::humCont>();
  human->setEnabled(false);
  auto* bot = root.addComponent<core::BotAi>();
  bot->setEnabled(false);

  // Jump and shield, with the charge bar above the head: a white bar on the torso whose width and
  // opacity show the charge.
  platform::SceneObject* skillBar = world.createObject("SkillBar", torso.object);
  skillBar->transform().setLocalPosition({0.0f, kTorsoHeight * 0.5f + kHeadRadius * 2.0f + 0.35f, 0.0f});
  skillBar->transform().setLocalScale({0.0f, core::PlayerAbility::kBarHeight, 1.0f});
  auto* skillSprite = skillBar->addComponent<platform::Sprite>(platform::SpriteShape::Rectangle,
                                                               platform::Vec2{1.0f, 1.0f},
                                                               platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
  skillSprite->sortingOrder = 32;
  auto* ability = root.addComponent<core::PlayerAbility>();
  ability->playDir = hub;
  ability->skillBar = &skillBar->transform();
  ability->skillInt = skillSprite;
  ability->Shield = bout;
  ability->ShieldT = kShieldHeldSteps;
  ability->PowerJump = jumpClip();
  ability->PowerBlock = shieldClip();

  // Status effects: the spin stun turns torso and pelvis, the freeze holds every body's pose.
  auto* spin = root.addComponent<core::TournateState>();
  spin->Corps1 = torso.body;
  spin->Corps2 = pelvis.body;
  spin->Equil1 = balanceTorso;
  spin->Equil2 = balancePelvis;
  spin->setEnabled(false);
  auto* freeze = root.addComponent<core::congelation>();
  freeze->charData = health;
  freeze->setEnabled(false);

  // Body recovery on the torso: lifted when it stays pressed into the ground, pulled back to the
  // middle of the arena when lost off screen where nothing else brings it back.
  auto* unstick = torso.object->addComponent<core::securl>();
  unstick->player = &root;
  unstick->playdir = hub;
  auto* regroup = torso.object->addComponent<core::Regroup>();
  regroup->RegroupScript = regroup;
  regroup->corps = torso.body;
  regroup->dirAttir = {0.0f, 0.0f};

  // Health. The jump and the shield are controls too: a stunned or dead fighter neither jumps
  // nor shields.
  health->scriptRemove = {hub, balanceTorso, balancePelvis, jambe1, jambe2, pied1, pied2, bot, ability};
  health->allRb = {head.body, torso.body, pelvis.body, arm1.body, arm2.body, hand1.body,
                   hand2.body, leg1.body, leg2.body, foot1.body, foot2.body};
  health->bout = bout;
  health->colWeap = ownHitComponent;
  health->barreHp = bar;
  health->playerData = hub;
  health->corps = torso.body;
  health->stunTurn = spin;
  health->congel = freeze;
  freeze->relativeRot.assign(health->allRb.size(), 0.0f);

  addFighterLook(root);  // outline rims and joint sprites, found by part name
}

}  // namespace

const platform::Template& fighterTemplate() {
  static const platform::Template* t = platform::TemplateRegistry::global().add(kFighterTemplateName, buildFighter);
  return *t;
}

}  // namespace scenes
