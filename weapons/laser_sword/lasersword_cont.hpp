#pragma once
// The laser sword's controller: a one-handed sword with three powers in Abilities (two shots and
// the throw, set in the template). The ready power is drawn from all three when the weapon starts
// and at each cooldown end; one indicator object per power shows it. During the cooldown the stick
// neither pushes nor arms the sword.
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1;
//   2. Distance = squared distance from the holding hand to the sword (the throw reads it);
//   3. at TimeAbilityActive exactly 0: a new draw, its indicator on;
//   4. direction = the owner's; while cooling the step ends here; otherwise arming and firing with
//      the ready power; a firing switches every indicator off and, with a cooldown, ends the step;
//   5. the handling force on Rb.
// activePower(i) starts power i with entry i of ActiveDuration and i as the variant; sp turns white.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class SceneObject;
}

namespace weapons {

class LaserswordCont : public WeaponCont {
 public:
  static constexpr int kPowers = 3;
  std::array<platform::SceneObject*, kPowers> Indic{};   // one indicator per power (template)
  std::array<core::ABILITY_CLASS*, kPowers> Abilities{};  // the powers (template)
  float Distance = 0.0f;  // squared distance hand to sword, m^2, each step

  static constexpr platform::Color kCooldownTint{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float kBlastForce = 1035.0f;  // the hit burst's push, set when equipped
  static constexpr float kBlastRadius = 1.07f;

  LaserswordCont() {
    jointUnderFighter = true;
    cooldownTint = kCooldownTint;
  }

  void onStart() override;
  void onStep() override;
  void activePower(int power, int team) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void draw();
  void showIndicators(bool readyOne);
};

}  // namespace weapons
