#pragma once
// The harp's controller: three powers in Abilities; the ready one (AbilityActive) is drawn at
// random from all three when it starts and in the step each cooldown ends (repeats allowed), and
// the harp's sprite shows it in its colSch colour, plain white while cooling. Pushed by the
// handling force (Rb, maniement); the sprite flips up-down when the stick points left, with a dead
// band of 0.1.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace weapons {

class HarpCont : public WeaponCont {
 public:
  const core::ColorSheme* colSch = nullptr;              // the colours of powers 0, 1, 2 (template)
  std::array<core::ABILITY_CLASS*, 3> Abilities{};       // the three powers (template)

  static constexpr platform::Color kCooldownTint{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float kFacingDeadBand = 0.1f;

  HarpCont() {
    jointUnderFighter = true;
    cooldownTint = kCooldownTint;
  }

  void onStart() override;
  void onStep() override;
  void activePower(int power, int team) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;  // draws the next power and shows its colour
};

}  // namespace weapons
