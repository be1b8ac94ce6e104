#pragma once
// The blades' throw: the first blade still in its hand leaves it along the aim, spinning; with
// both away nothing is thrown (the cooldown is spent all the same). The return and the catch are
// the controller's.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace weapons {

class BladesCont;

class BladesAbility : public WeaponPower {
 public:
  BladesCont* blades = nullptr;     // (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef lance;     // (template)
  bool FirstTime = false;
  float LaunchSpeed = 0.0f;         // (template)

  static constexpr float kImpulseGain = 1.3f;
  static constexpr float kTorqueGain = 5.0f;

  void onStep() override { countDown(); }

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
