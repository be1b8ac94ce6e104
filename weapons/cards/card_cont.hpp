#pragma once
// The cards' controller: a hand of playing cards pushed along the stick by its handling force.
// Each release throws one card of the ready kind (AbilityActive: 0 exploding, 1 tether, 2 swap),
// drawn at random when the weapon starts and again in the step in which the cooldown runs out (the
// same kind may come again). The indicator shows the ready kind's colour from colSch and vanishes
// (alpha 0) while cooling. Entry 0 of the WeaponData arrays serves every kind; the power gets the
// kind as its variant.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
struct ColorSheme;
}

namespace weapons {

class CardCont : public WeaponCont {
 public:
  const core::ColorSheme* colSch = nullptr;  // entry k: the indicator colour of card kind k (template)
  core::ABILITY_CLASS* Abilities = nullptr;  // the one power, a CardAbility (template)

  static constexpr int kKinds = 3;  // exploding, tether, swap
  static constexpr platform::Color kCoolingTint{1.0f, 1.0f, 1.0f, 0.0f};

  CardCont() { jointUnderFighter = true; }

  void activePower(int power, int team) override;
  void onStart() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return Abilities; }
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;  // the next kind is drawn

 private:
  void drawKind();
};

}  // namespace weapons
