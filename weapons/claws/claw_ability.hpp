#pragma once
// The claws' power: for its duration the owner's arms are kept limp (stunBras = 20 every step),
// which lets the claws flail; the stun then wears off by itself. It makes no effect and no sound.
#include "weapons/shared/weapon_power.hpp"

namespace weapons {

class clawAbility : public WeaponPower {
 public:
  float TotalTime = 0.0f;  // the duration at activation
  bool FirstTime = false;  // set at the first activation

  static constexpr float kArmStun = 20.0f;

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
