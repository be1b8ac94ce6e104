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
  GameManager* SkinChoose = nullptr;  // the settings store
  int Team = 0;
  int Type = 0;                       // -1 absent, 0 human, 1..3 computer fighter
  platform::Vec2 direction{};         // unit or zero, times ability
  platform::Vec2 directionJoy{};      // raw stick x 4
  platform::Vec2 dirPower{};          // the last aim
  float speed = 10.0f;                // hand speed, units per second
  platform::RigidBody* rb = nullptr;  // the steered hand
  float Devx = 0.0f;
  float Devy = 0.0f;
  float stunBras = 0.0f;              // arm stun; the hand is steered only at 1 or below
  platform::RigidBody* RelativeCorpsPoint = nullptr;
  float DirectionHaut = 0.0f;         // 1 while the ground timer runs
  int ColTime = 0;                    // ground-contact timer, physics steps
  bool AI = false;
  platform::AudioSource* source = nullptr;
  float PauseCherche = 1.0f;
  float ability = 1.0f;
  bool GoDown = false;
  bool GoUp = true;
  std::vector<Pied*> pieds;
  std::vector<Jambe*> jambes;
  std::vector<Equilibre*> corps;
  platform::RigidBody* tete = nullptr;
  platform::RigidBody* corpsR = nullptr;
  std::vector<platform::RigidBody*> PiedsR;
  std::vector<platform::RigidBody*> mainsR;
  std::vector<platform::RigidBody*> BrasR;
  std::vector<platform::RigidBody*> JambesR;
  platform::RigidBody* rb2 = nullptr;
  platform::HingeJoint* corp = nullptr;      // torso joint
  platform::HingeJoint* jambesJ1 = nullptr;  // hips
  platform::HingeJoint* jambesJ2 = nullptr;
  platform::RigidBody* AvanceCorps = nullptr;
  bool GoDownTime = false;
  float GravityForce = 0.0f;
  bool AiMaster = false;
  bool JoystickTouch = false;
  bool main1eq = false;
  bool main2eq = false;
  bool pied1eq = false;
  bool pied2eq = false;
  CharHP* CharData = nullptr;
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
