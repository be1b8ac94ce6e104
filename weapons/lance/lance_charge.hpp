#pragma once
// The lance's charge: the lance is driven along the aim captured at firing at speedCharge for the
// power's duration, carrying its owner's hands after it: a couched-lance run.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
}

namespace weapons {

class LanceCharge : public WeaponPower {
 public:
  platform::RigidBody* rb = nullptr;  // the lance body (template)
  float speedCharge = 0.0f;           // m/s (template)
  platform::AudioClipRef charge;      // played at firing (template)

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
