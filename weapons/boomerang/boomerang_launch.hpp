#pragma once
// The boomerang's throw: the boomerang leaves the hand along the aim, spinning. In flight a homing
// pull grows with the time of flight; a hit on a fighter (teams 0 and 1's body layers) or a weapon
// knocks it back towards the thrower and lets it pass through bodies for a moment; recovery pushes
// towards the hand follow every 38 steps. The hand catches it within 5 m once it has flown 21 steps
// (18 after a hit); only a catch ends the power, and a catch also ends a pass-through.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {
class teleportable;
}

namespace weapons {

class BoomerangCont;

class BoomerangLaunch : public WeaponPower {
 public:
  BoomerangCont* boomerang = nullptr;              // (template)
  platform::RigidBody* rbBoomer = nullptr;         // the hit flash's link (template)
  core::teleportable* telep = nullptr;             // (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef launchBoomerang;          // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the hit flash (template)
  platform::Ref<platform::SceneObject> MiniExplose;
  bool FirstTime = false;
  float LaunchSpeed = 0.0f;                        // (template)
  int timeToRetakeBoomerang = 0;                   // steps of flight
  float Veloce = 0.0f;                             // squared speed, m^2/s^2
  int TimeRepear = 0;                              // steps left passing through bodies
  int timeRecoverBoomerang = 0;                    // countdown to the next push to the hand

  static constexpr int kCatchFrom = 21;
  static constexpr float kCatchWithin2 = 25.0f;
  static constexpr int kGrowFrom = 36;
  static constexpr float kGrowth = 0.055f;
  static constexpr int kHomingFrom = 41;
  static constexpr float kHomingWithin2 = 100.0f;
  static constexpr float kTopSpeed2 = 2500.0f;
  static constexpr int kPassThrough = 20;
  static constexpr int kAfterHit = 18;
  static constexpr float kThrownClash = 13.0f, kThrownDamage = 0.13f;
  static constexpr float kCaughtClash = 11.5f, kCaughtDamage = 0.07f;

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  bool inHand() const;
  void flash(platform::Vec2 at);
  void caught();
};

}  // namespace weapons
