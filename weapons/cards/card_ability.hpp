#pragma once
// The cards' power: one card per activation from a pool made at the first throw (at the top of the
// scene, each card linked to `rb` and told its power). The card is the first one not in flight,
// placed at the power's own position, turned to the aim, spun (+-kSpin) and thrown along the aim
// (impulse SpeedBullet x dirPower); its kind is the variant, which the card reads when switched on.
// When every card is out nothing is thrown and nothing sounds.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/pooled_shot_power.hpp"

namespace weapons {

class CardAbility : public PooledShotPower {
 public:
  platform::AudioClipRef trow;  // the throw sound (template)

  static constexpr float kSpin = 10.0f;        // angular impulse of a throw; its sign follows the aim's x
  static constexpr float kThrowVolume = 0.6f;
  static constexpr int kCardEntry = 0;         // every kind is the one card template; the card reads its kind

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
