#pragma once
// The hub of one stick-figure fighter, on the fighter's root object: references to its body parts,
// joints and per-part components, team and player type, the steering vectors that the human input
// or the computer fighter write, the ground-contact timer the feet keep, the arm stun hits raise,
// the limb slots weapons claim, and the health component. Each physics step it lets the arm stun
// decay, adds the extra gravity pull, switches between standing and limp, keeps the ground timer
// and moves the steered hand along the steering vector.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
class HingeJoint;
class AudioSource;
class SceneObject;
}  // namespace platform

namespace core {

class GameManager;
class Pied;
class Jambe;
class Equilibre;
class CharHP;

class PlayerDirection : public platform::Component {
 public:
  // ---- Who steers. Every weapon reads direction, dirPower and JoystickTouch, never who wrote them.
  // The settings store, found by its object name when the hub is created.
  GameManager* SkinChoose = nullptr;
  // Team 0 to 3 (its body layers follow it), set by CharHP::InitPlayer.
  int Team = 0;
  // Player type: player_type::kAbsent, kHuman, or a computer fighter of level 0 to 2 (fight_modes.hpp).
  int Type = 0;
  // Steering, unitless: a unit vector where the stick points, or zero when released, times ability.
  platform::Vec2 direction{};
  // The raw stick times 4, unitless, length at most 1 (exactly zero when released).
  platform::Vec2 directionJoy{};
  // The aim, unitless: the last direction written while the stick was off centre; kept on release.
  platform::Vec2 dirPower{};
  // Hand speed, metres per second (the giant state multiplies it by 0.75).
  float speed = 10.0f;
  // The steered hand (hand 1), moved along direction each step.
  platform::RigidBody* rb = nullptr;
  // A deviation added to the stick before normalising, unitless (first-generation weapons only).
  float Devx = 0.0f;
  float Devy = 0.0f;
  // Arm stun, unitless: divided by 1.4 each step; the hand is steered only at 1 or below.
  float stunBras = 0.0f;
  // The body the jump impulse acts on and the energy shield is placed at (the torso).
  platform::RigidBody* RelativeCorpsPoint = nullptr;
  // 1 while the ground timer runs (ground touched in the last ColTime steps), else 0.
  float DirectionHaut = 0.0f;
  // Ground-contact timer, physics steps: 100 when a foot touches or leaves ground, 0 after a jump.
  int ColTime = 0;
  // True when AiMaster is set: first-generation weapons act as a computer fighter's.
  bool AI = false;
  // The shared sound source, taken at start when the template set none.
  platform::AudioSource* source = nullptr;
  // Hand-speed factor, unitless (1 from the start).
  float PauseCherche = 1.0f;
  // Factor on the steering vector, unitless (1; reset to 1 each step the hand is steered).
  float ability = 1.0f;
  // Limp (GoDown) and standing (GoUp) states; exactly one is set.
  bool GoDown = false;
  bool GoUp = true;

  // ---- The figure, set in the template. Raw pointers into the fighter's own tree.
  std::vector<Pied*> pieds;          // the two feet
  std::vector<Jambe*> jambes;        // the two legs
  std::vector<Equilibre*> corps;     // the balance components (torso, pelvis); going limp switches item 0
  platform::RigidBody* tete = nullptr;    // head
  platform::RigidBody* corpsR = nullptr;  // torso
  std::vector<platform::RigidBody*> PiedsR;   // feet (shins)
  std::vector<platform::RigidBody*> mainsR;   // hands (forearms): item 0 hand 1, item 1 hand 2
  std::vector<platform::RigidBody*> BrasR;    // upper arms
  std::vector<platform::RigidBody*> JambesR;  // thighs
  // A body that several powers lock against rotation while they run (the torso).
  platform::RigidBody* rb2 = nullptr;
  platform::HingeJoint* corp = nullptr;      // torso joint: -25 to 25 degrees standing, -90 to 90 limp
  platform::HingeJoint* jambesJ1 = nullptr;  // hip joints: -50 to 50 degrees standing, -90 to 90 limp
  platform::HingeJoint* jambesJ2 = nullptr;
  // The body the extra gravity pulls and whose velocity the steered hand follows (the pelvis).
  platform::RigidBody* AvanceCorps = nullptr;
  // The dive's impulse came less than 2 s ago.
  bool GoDownTime = false;
  // Current extra gravity pull, newtons: 9.81 while on ground, then +0.3 a step in the air.
  float GravityForce = 0.0f;
  // Set in templates of fighters that are always computer fighters.
  bool AiMaster = false;
  // A finger rests on the fighter's stick (the computer fighter sets it while it holds its stick).
  bool JoystickTouch = false;
  // Limb slots claimed by weapons: hand 1, hand 2, foot 1, foot 2.
  bool main1eq = false;
  bool main2eq = false;
  bool pied1eq = false;
  bool pied2eq = false;
  // The fighter's health component.
  CharHP* CharData = nullptr;
  // The fighter's own hit burst (particles and a push), used by the hit component's set-up.
  platform::SceneObject* ImpactDedic = nullptr;

  void onCreated() override;
  void onStart() override;
  void onStep() override;

  void TimeRetriveGoDown() { GoDownTime = false; }
  void setStanding(bool up);

  // Tuning of the limp switch and the dive (authored with the fighter).
  static constexpr float kLimpStickY = -0.75f;
  static constexpr float kDiveHeadImpulse = 30.0f;
  static constexpr float kDiveTorsoImpulse = 15.0f;
};

}  // namespace core
