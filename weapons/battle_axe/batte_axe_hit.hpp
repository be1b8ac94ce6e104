#pragma once
// The battle axe's dash strike: a wind-up pull against the aim in its first step, a strike along it
// from the 3rd to the 21st step, and a flash with a sound in the 22nd.
#include "platform/audio/audio_clip.hpp"
#include "weapons/battle_axe/battle_axe_power.hpp"

namespace weapons {

class BatteAxeHit : public BattleAxePower {
 public:
  int maxTime = 0;
  platform::AudioClipRef PowerPunch;  // (template)

  static constexpr int kWindUpSteps = 2;    // the wind-up acts while t > M - 2
  static constexpr int kStrikeEnd = 22;     // the strike acts while t > M - 22; the flash at t = M - 22
  static constexpr float kStrikeGain = 2.5f;
  static constexpr float kFlashVolume = 0.6f;

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
