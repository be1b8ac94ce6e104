#pragma once
// The axe's controller: a one-handed axe pushed along the stick by its handling force, with one
// power (AxeExplosion, the leap and slam) fired by a release. The head shows the ready colour from
// the start and a dark tint while cooling.
#include "weapons/shared/weapon_cont.hpp"

namespace weapons {

class AxeCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* DashAttack = nullptr;  // the power (template)

  static constexpr platform::Color kCooldownTint{0.5f, 0.5f, 0.5f, 1.0f};

  AxeCont() { cooldownTint = kCooldownTint; }

  void onStart() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
};

}  // namespace weapons
