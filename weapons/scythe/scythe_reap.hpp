#pragma once
// The scythe's power: a reaping swing. For its duration the scythe is spun about the hand at
// `spinSpeed`, forwards in the sense of the aim captured when it starts (an aim to the right turns
// the blade clockwise, down through the space in front of the fighter). The hit comes from the
// blade's hit component. Switched off in the template.
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
}

namespace weapons {

class ScytheReap : public WeaponPower {
 public:
  platform::RigidBody* rbScythe = nullptr;  // the scythe's body (template)
  float spinSpeed = 0.0f;                   // degrees per second (template)
  platform::AudioClipRef reapSound;         // played when the swing starts (template)

  // The angular velocity the swing holds for an aim: clockwise (negative) for an aim to the right
  // or straight up or down, counter-clockwise for an aim to the left.
  float spinFor(platform::Vec2 aim) const { return aim.x < 0.0f ? spinSpeed : -spinSpeed; }

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
