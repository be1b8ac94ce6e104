#pragma once
// The circular saw's power, on the blade: the blade grows 1.2 times on the owner's powered layer
// (it meets the ground), the handle and the hand point along the aim, and each touch of the
// ground starts a ride along that surface towards the side nearer the aim: 24 steps of set speeds
// with the body pressed to the surface, then 16 of pushing. A touch during a ride makes it
// (left / 5) + 40 steps; a clash with a weapon ends it. An aim within 45 degrees of straight down
// at the start switches the owner's balance off. At the end everything shrinks back, the blade
// turns dark grey and the balance comes back.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class CircleCollider;
}

namespace weapons {

class CircularSawCont;

class CircularSawGrow : public WeaponPower {
 public:
  CircularSawCont* saw = nullptr;            // the controller (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef grow;               // (template)
  float ler = 0.0f;                          // signed angle aim to +x, degrees; > 0 aims below the horizontal
  platform::CircleCollider* cc = nullptr;    // the blade's circle (found when created)
  platform::Vec2 solNorm{}, dirParal{}, dirPerp{};

  static constexpr float kGrowth = 1.2f;
  static constexpr float kGrownRadius = 1.0f, kRestRadius = 0.63f;
  static constexpr int kImpulseFrom = 130;                     // time at or above: handle impulse
  static constexpr float kHandleImpulse = 4.0f;
  static constexpr int kRideSteps = 40, kRideShare = 5, kSetSpeedFrom = 17;
  static constexpr float kRideLength = 0.8f;
  static constexpr float kTorsoRide = 30.0f, kPelvisRide = -5.0f, kSawRide = 40.0f, kPress = 70.0f;
  static constexpr int kClashLock = 10;
  static constexpr platform::Color kSpentBlade{0.2f, 0.2f, 0.2f, 1.0f};

  void onCreated() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

  // The signed angle from `aim` to (1, 0), degrees: positive for an aim at or below the horizontal.
  static float signedAngleToRight(platform::Vec2 aim);
  // Whether `aim` lies strictly within 45 degrees of straight down (45 < ler < 135).
  static bool steeplyDown(platform::Vec2 aim);

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void scaleBlade(float factor);
  void balance(bool on);
  void ride(core::PlayerDirection& owner);
};

}  // namespace weapons
