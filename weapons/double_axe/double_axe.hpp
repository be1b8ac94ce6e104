#pragma once
// The double axe: one self-contained component on the blade that reads the steering itself (the
// right on-screen stick, or the computer fighter's direction) and runs the whole weapon, with no
// controller, no InitWeapon and no weapon data; scenes carry it ready-wired (double_axe_rig.hpp).
// Three powers drawn at random and shown by IndicColor: 0 a throw that homes back to the hand
// (one electric shock wave on the first impact of the outward flight), 1 a rage strike, 2 a gust.
//
// Per physics step, in this order:
//   1. Cooldown -1 unless the axe flies; timeFirsAtt +1;
//   2. steering (only with PlayerOneOrTwo): RecupHit < 30: a computer owner's direction x 0.25 or
//      the right stick's vector (JoystickOnZero = it is touched); otherwise Powerhit x 0.5. A
//      non-zero steering sets Powerhit = 2 x steering;
//   3. direction = the steering normalised (zero at a length of 1e-5 or less);
//   4. Cooldown <= 0: arms on an off-centre stick after the first 100 steps, fires when the stick
//      is centred and let go; IndicColor shows PowerChoice;
//   5. handling force direction x maniment x step length on rbSword, except during a rage;
//   6. the firing (throw, rage, wind) and the next draw (never the wind twice in a row);
//   7. the rage timeline, read from Cooldown: wind-up at 150 and 149, strike from 147 to 129,
//      the flash at 128;
//   8. the gust: it blows harder each step from Cooldown 194 and stops at Cooldown 10;
//   9. homing while Return, and the catch within a squared distance of 20;
//  10. the shock wave's hit area goes once the axe is no longer flying.
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace core {
class CollisionWeapon;
class PlayerDirection;
class teleportable;
}  // namespace core

namespace platform {
class AreaEffector;
class AudioSource;
class CircleCollider;
class HingeJoint;
class Joystick;
class RigidBody;
class SceneObject;
class Sprite;
class Transform;
}  // namespace platform

namespace weapons {

class DoubleAxe : public platform::Component {
 public:
  platform::Vec2 Powerhit{};          // the aim: twice the last non-zero steering
  platform::Vec2 direction{};         // this step's steering, normalised
  int RecupHit = 0;                   // below 30 the stick is read (scene)
  bool PlayerOneOrTwo = true;         // false: no steering is read at all (scene)
  platform::RigidBody* rbSword = nullptr;             // the blade (scene)
  platform::Ref<platform::Joystick> rightJoystick;    // the right on-screen stick (scene)
  int timeFirsAtt = 0;                // steps since the start
  bool PowerhitReady = false;         // armed
  bool directionChosen = false;       // fire request for this step
  float maniment = 0.0f;              // handling gain (scene)
  platform::Ref<core::PlayerDirection> DirPlayer;     // the owner (scene)
  bool JoystickOnZero = false;        // the right stick is touched
  platform::Ref<platform::AudioSource> source;        // the shared source if none is set
  platform::AudioClipRef PowerAbility, PowerPunch, PowerWind;  // throw, rage strike, gust (scene)
  platform::Transform* bras = nullptr;                // the hand the thrown axe homes to (scene)
  platform::Sprite* IndicColor = nullptr;             // the power indicator (scene)
  int PowerChoice = 0;                // the ready power: 0 throw, 1 rage, 2 wind
  bool Wind = false;
  bool Throw = false;
  bool Return = false;
  platform::HingeJoint* jointArme = nullptr;          // the handle's joint to the hand (scene)
  platform::HingeJoint* jointLame = nullptr;          // the blade's joint to the handle (scene)
  float Distance = 0.0f;              // min(squared distance to bras, 3) while homing
  platform::SceneObject* Manche = nullptr;            // the handle's object (scene)
  platform::CircleCollider* electricChocWave = nullptr;  // the shock wave's hit area (scene)
  platform::SceneObject* ElectricWaveEffect = nullptr;   // the shock wave's picture (scene)
  float Cooldown = 0.0f;              // steps until the next power; held while the axe flies
  platform::RigidBody* manche = nullptr;              // the handle's body (scene)
  core::CollisionWeapon* lameChar = nullptr;          // the blade's hit component, found at the start
  platform::SceneObject* Vent = nullptr;              // the gust (scene)
  platform::AreaEffector* WindParam = nullptr;        // the gust's force (scene)
  float windPower = 0.0f;
  bool rage = false;
  platform::SceneObject* axePunch = nullptr;          // the rage strike's flash (scene)
  std::vector<platform::Transform*> ob;               // detached from the weapon at the start (scene)

  static constexpr float kThrowImpulse = 20.0f;       // x Powerhit, on the blade
  static constexpr float kThrowCooldown = 50.0f, kRageCooldown = 150.0f, kWindCooldown = 250.0f;
  static constexpr float kThrownBladeDamage = 0.155f, kThrownHandleDamage = 0.085f;
  static constexpr float kBladeDamage = 0.04f, kHandleDamage = 0.0075f;
  static constexpr float kWindUpForce = -200.0f, kStrikeForce = 500.0f;  // x Powerhit
  static constexpr float kReturnDelay = 0.5f, kRearmDelay = 0.02f;      // seconds
  static constexpr float kCatchSqr = 20.0f;

  void ReturnAxe() { Return = true; }
  void ActivateAxe();
  void removeRage() { rage = false; }

  // The shock wave, from the blade or the handle (macheElec) touching at `part`.
  void shockWave(const platform::SceneObject& part);

  // The indicator's colour of each power.
  static platform::Color powerColour(int power);

  void onStart() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void readSteering();
  void fire();
  void rageStrike();
  void gust();
  void homing();
  void showChoice();
  void play(const platform::AudioClipRef& clip, float volume = 1.0f);
  void setMarkers(bool on);
  core::CollisionWeapon* handleHit() const;
};

}  // namespace weapons
