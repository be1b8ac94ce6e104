#pragma once
// The guitar's controller: a guitar in one hand pushed along the stick by its handling force.
// Three powers served by one component (GuitareAbilities, by variant); the first is drawn at
// random, each later one by the table of nextPower from the power just used. The indicator shows
// the ready power's colour from colSch and turns white while cooling.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
struct ColorSheme;
}

namespace platform {
class Random;
}

namespace weapons {

class GuitareCont : public WeaponCont {
 public:
  static constexpr int kPowers = 3;
  static constexpr platform::Color kCoolingTint{1.0f, 1.0f, 1.0f, 1.0f};

  const core::ColorSheme* colSch = nullptr;  // entry i: the colour of power i (template)
  core::ABILITY_CLASS* Abilities = nullptr;  // the one power component (template)

  GuitareCont() { jointUnderFighter = true; }

  // The power after `used`: after 2 a fair 0 or 1; after 1 a draw of 0 to 2 with 1 turned into 0
  // (0 twice as often as 2); after 0 any of the three; -1 (no draw) after anything else.
  static int nextPower(int used, platform::Random& random);

  void activePower(int power, int team) override;
  void onStart() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return Abilities; }
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;
};

}  // namespace weapons
