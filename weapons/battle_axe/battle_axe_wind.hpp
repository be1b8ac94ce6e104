#pragma once
// The battle axe's gust: its effect (a windEffect with an area effector) set at the axe, turned
// along the aim plus rotCor, switched on; the effect's own lifetime ends it.
#include "platform/audio/audio_clip.hpp"
#include "weapons/battle_axe/battle_axe_power.hpp"

namespace weapons {

class BattleAxeWind : public BattleAxePower {
 public:
  float rotCor = 0.0f;          // degrees added to the gust's angle (template)
  platform::AudioClipRef wind;  // (template)

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
