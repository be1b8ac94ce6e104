#pragma once
// The fighter's health: the health value and the damage intake factor, every hit (ApplyDamage),
// death with its bookkeeping and the two delayed clean-up steps, the team layers at the start of a
// fight (InitPlayer), and the status effects. Health is a fraction of full health: 1 is full,
// 0 or less is dead; damage values are fractions too.
#include <functional>
#include <vector>

#include "core/fighter/switched_off.hpp"
#include "platform/runtime/component.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {

class CollisionWeapon;
class barre;
class PlayerDirection;
class TournateState;
class congelation;
class GameManager;

class CharHP : public platform::Component {
 public:
  int TeamP = 0;
  float Hp = 1.0f;
  float damRedu = 1.0f;                           // damage intake factor
  std::vector<platform::Component*> scriptRemove;  // control components death and stun switch off
  std::vector<platform::RigidBody*> allRb;         // the fighter's body parts
  CollisionWeapon* colWeap = nullptr;              // the fighter's own hit component
  platform::SceneObject* bout = nullptr;           // lies on the team's weapon layer
  barre* barreHp = nullptr;
  PlayerDirection* playerData = nullptr;
  TournateState* stunTurn = nullptr;
  congelation* congel = nullptr;
  bool death = false;
  bool stun = false;
  GameManager* gManag = nullptr;
  bool bot = false;        // never dies through ApplyDamage, shows no bar
  bool Survival = false;   // set by the survival run
  bool mapEditor = false;  // the editor's test fighter: health never runs out
  platform::RigidBody* corps = nullptr;  // the main body (knock-back and kill zones push it)
  // Set by the survival run: what ends the run when this fighter dies in it.
  std::function<void()> onSurvivalDeath;

  static constexpr float kKnockOut = 15.0f;  // damage above this ends a fighter at once

  void onStart() override;

  void ApplyDamage(float damage);
  void InitPlayer(int team, int type);
  void DeathStep1();
  void DeathStep2();

  // Status effects. Each ends by a delayed call after its time in seconds, except the freeze,
  // which counts physics steps.
  // The fight is over for this survivor: its hub goes off, and no running stun or freeze switches
  // it back on when it ends.
  void StopSteering();

  void stunAct(float seconds);  // control stun: scriptRemove off
  void RemoveStun();            // what the stun switched off back on, only while alive
  void StunTurnante(float seconds);  // spin stun (TournateState)
  void congelat(int steps);          // freeze (congelation)
  // Paralysis: every body's rotation frozen; a non-zero `zeroVelocity` also stops every body.
  void ParalyseReverseTimer(float seconds, int zeroVelocity);
  void ParalyseReverse();  // clears every body's constraints, whatever set them
  // Giant state: intake 0.8 (only where damage counts), hand speed x 0.75, bodies x 1.5.
  // Each call stacks one factor; each BiggerReverse undoes one.
  void Bigger();
  void BiggerReverse();
  void BiggerReverseTimer(float seconds);

  static constexpr float kGiantScale = 1.5f;
  static constexpr float kGiantSpeed = 0.75f;
  static constexpr float kGiantIntake = 0.8f;
  static constexpr float kIntakeThreshold = 0.1f;  // at or below: damage does not count in this fight

 private:
  SwitchedOff stunHeld_;  // what the running control stun switched off
  void dieInFight();
  void scaleBodies(float factor);  // every body part but weapon parts
};

}  // namespace core
