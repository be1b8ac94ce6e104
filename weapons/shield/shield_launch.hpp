#pragma once
// The shield's throw: the hinge lets go, the shield is stopped and flung along the aim captured at
// firing with the heavier flight mass, on its team's powered layer and teleportable. After 50
// steps it is pulled home (a force 20 x the way back to the hand) and caught once it is within a
// squared distance of 15 of the hand; when the duration ends it is caught wherever it is. A caught
// shield hangs on the hand again, turned like it, with the mass 0.1.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
}

namespace core {
class teleportable;
}

namespace weapons {

class ShieldCont;

class ShieldLaunch : public WeaponPower {
 public:
  static constexpr int kOutSteps = 50;        // steps flying out before the pull
  static constexpr float kPullGain = 20.0f;   // newtons per metre towards the hand
  static constexpr float kCatchDistance = 15.0f;  // squared metres
  static constexpr float kCaughtMass = 0.1f;  // kilograms

  ShieldCont* shield = nullptr;               // the controller (template)
  platform::RigidBody* rbshield = nullptr;    // the shield body (template)
  float TotalTime = 0.0f;                     // the duration at firing, steps
  platform::AudioClipRef Launch;              // played at firing (template)
  bool FirstTime = false;
  float speedLaunch = 0.0f;                   // throw impulse per unit of aim, N s (template)
  float newMass = 1.0f;                       // the mass in flight, kg (template)
  float distance = 0.0f;                      // squared distance to the hand, m^2
  core::teleportable* telep = nullptr;        // the shield's teleportable marker (template)

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void catchShield();
};

}  // namespace weapons
