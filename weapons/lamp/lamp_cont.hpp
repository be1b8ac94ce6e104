#pragma once
// The lamp's controller: a lamp in one hand pushed along the stick by its handling force. Three
// powers served by one component (LampAbilities, by variant); the first is drawn at random, each
// later one from the two powers other than the one just used, with even chances. The indicator
// shows the ready power's colour from colSch and goes black while cooling.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
struct ColorSheme;
}

namespace platform {
class Random;
}

namespace weapons {

class LampCont : public WeaponCont {
 public:
  static constexpr int kPowers = 3;
  static constexpr platform::Color kCoolingTint{0.0f, 0.0f, 0.0f, 1.0f};

  const core::ColorSheme* colSch = nullptr;  // entry i: the colour of power i (template)
  core::ABILITY_CLASS* Abilities = nullptr;  // the one power component (template)

  LampCont() { jointUnderFighter = true; }

  // One of the two powers other than `used`, evenly; -1 (no draw) after anything but 0 to 2.
  static int nextPower(int used, platform::Random& random);

  void activePower(int power, int team) override;
  void onStart() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return Abilities; }
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;
};

}  // namespace weapons
