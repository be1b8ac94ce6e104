#pragma once
// The katana's power: a drawing slash. For its duration the blade is driven along the aim captured
// when it starts at `slashSpeed`, the hands following; the hit comes from the blade's hit
// component (and the fire the controller lights on it). Switched off in the template.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
}

namespace weapons {

class KatanaSlash : public WeaponPower {
 public:
  platform::RigidBody* rbKatana = nullptr;  // the blade's body (template)
  float slashSpeed = 0.0f;                  // metres per second (template)
  platform::AudioClipRef slashSound;        // played when it starts (template)

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
