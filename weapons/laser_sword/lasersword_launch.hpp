#pragma once
// The laser sword's throw: the sword leaves the hand along the aim, spins while it is far, sticks
// into the bodies it meets and is pulled back to the hand by a pull that grows every step; it is
// caught once it has flown more than kCatchAfter steps and comes within 5 m of the hand.
//
// Each step while the throw runs:
//   1. time -1 (it ends nothing), returnSpeed +0.01, TimeLaunched +1;
//   2. spin by RotSpeed x step length while Distance > 20 (sense of PowerHit.x);
//   3. catch when TimeLaunched > kCatchAfter and Distance < 25: back on the hand and the hinge,
//      telep off, the power off, gravity 1.5;
//   4. pull (hand - sword) x returnSpeed as a force;
//   5. a squared speed above 2500 is divided by 1.5;
//   6. numCont -1 while above 0; from 52 on, also an impulse (hand - sword) x returnSpeed x 5.
// A contact while the sword flies: a body part sticks it there the first time and adds 5 to
// numCont each time; a weapon part knocks it back towards the hand.
//
// A throw whose owner has gone down (the controller switched off or the hand gone) ends at once:
// the sword drops where it is, so no throw flies on without a hand to come back to.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace core {
class teleportable;
}

namespace weapons {

class LaserswordCont;

class LaserswordLaunch : public WeaponPower {
 public:
  LaserswordCont* lasersword = nullptr;       // the controller (template)
  platform::RigidBody* rbLasersword = nullptr;  // the sword's body (template)
  core::teleportable* telep = nullptr;        // on while the sword flies (template)
  int TotalTime = 0;
  platform::AudioClipRef launch;              // (template)
  bool FirstTime = false;
  float LaunchSpeed = 0.0f;                   // launch impulse / 1.3 per unit of aim, N s (template)
  float Veloce = 0.0f;                        // squared speed this step
  float returnSpeed = 0.0f;                   // the pull's gain, grows 0.01 a step
  float TimeLaunched = 0.0f;                  // steps since the throw
  float RotSpeed = 0.0f;                      // spin, degrees per second (template)
  bool Contact = false;                       // stuck into a body once in this throw
  int numCont = 0;                            // contact counter

  static constexpr float kLaunchGain = 1.3f;
  static constexpr float kReturnGrowth = 0.01f;
  static constexpr float kSpinBeyond = 20.0f;      // squared distance, m^2
  static constexpr float kCatchAfter = 20.0f;      // steps
  static constexpr float kCatchWithin = 25.0f;     // squared distance, m^2
  static constexpr float kSpeedCap = 2500.0f;      // squared speed, m^2/s^2
  static constexpr float kSpeedCut = 1.5f;
  static constexpr int kStickCount = 5;            // numCont per body contact
  static constexpr int kTearAt = 52;               // numCont from which the pull tears it out
  static constexpr float kTearGain = 5.0f;
  static constexpr float kWeaponKnock = 0.5f;
  static constexpr float kCaughtGravity = 1.5f;

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

  // Whether the sword is off the hand (the hinge switched off).
  bool flying() const;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  platform::Vec2 towardHand() const;  // hand position - sword position (zero without a hand)
  void catchSword();
  void drop();
};

}  // namespace weapons
