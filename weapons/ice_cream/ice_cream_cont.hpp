#pragma once
// The ice cream's controller: the plainest controller with a handling force (Rb, maniement), one
// power chosen by the template (DashAttack), the indicator in the ready colour from the start and
// plain white while cooling.
#include "weapons/shared/weapon_cont.hpp"

namespace weapons {

class IceCreamCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* DashAttack = nullptr;  // the power (template)

  static constexpr platform::Color kCooldownTint{1.0f, 1.0f, 1.0f, 1.0f};

  IceCreamCont() { cooldownTint = kCooldownTint; }

  void onStart() override {
    WeaponCont::onStart();
    onReady();
  }

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
};

}  // namespace weapons
