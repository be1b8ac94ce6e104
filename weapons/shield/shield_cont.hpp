#pragma once
// The shield's controller: a hand-held shield pushed along the stick by its handling force (also
// while it is thrown). It holds three powers and draws the next one at random when it starts and
// in the step in which each cooldown runs out (the same one may come again); the face shows the
// drawn power's colour from colSch and turns white while cooling. A release fires the drawn power
// with its own duration and cooldown.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace core {
struct ColorSheme;
}

namespace weapons {

class ShieldCont : public WeaponCont {
 public:
  static constexpr int kPowers = 3;
  static constexpr platform::Color kCoolingTint{1.0f, 1.0f, 1.0f, 1.0f};

  const core::ColorSheme* colSch = nullptr;              // entry i: the ready colour of power i (template)
  std::array<core::ABILITY_CLASS*, kPowers> Abilities{};  // the powers, in draw order (template)

  ShieldCont() {
    jointUnderFighter = true;
    cooldownTint = kCoolingTint;
  }

  void onStart() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override { drawPower(); }

 private:
  void drawPower();
};

}  // namespace weapons
