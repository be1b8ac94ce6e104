#pragma once
// The lollipop's controller: one hand, a handling force on the lollipop every step, and one power,
// the dash (DashAttack, a LollipopGrab). Two sprites show the state: while cooling the first is
// grey and the second dark grey; when the cooldown steps from 1 to 0 the first takes the ready
// colour and the second turns white. Until the first cooldown runs out both keep their template
// colours.
#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class Sprite;
}

namespace weapons {

class LollipopCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* DashAttack = nullptr;  // the dash (template)
  platform::Sprite* sp2 = nullptr;            // the second sprite (template); sp is the first
  int equipPartWeap = 0;                      // the limb slot given to InitWeapon

  static constexpr platform::Color kCoolingFirst{0.5f, 0.5f, 0.5f, 1.0f};
  static constexpr platform::Color kCoolingSecond{0.2f, 0.2f, 0.2f, 1.0f};
  static constexpr platform::Color kReadySecond{1.0f, 1.0f, 1.0f, 1.0f};

  LollipopCont() { cooldownTint = kCoolingFirst; }

  void activePower(int power, int team) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void onReady() override;
  void onEquipped(platform::RigidBody* /*limb*/, core::PlayerDirection* /*owner*/, int slot) override {
    equipPartWeap = slot;
  }
};

}  // namespace weapons
