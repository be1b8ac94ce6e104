#pragma once
// The bomb's controller: a bomb in the hand, lobbed by the power. At each cooldown's end a new
// bomb is drawn: one time in six (MegaBombChance == kMega) a mega bomb, which the release then
// lobs through the mega-bomb power instead. No handling force and no indicator: the two sprites
// in the hand show what is ready (none while cooling).
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class BombCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* bomb = nullptr;          // (template)
  core::ABILITY_CLASS* megaBomb = nullptr;      // (template)
  std::array<platform::Sprite*, 2> sps{};       // the bomb and the mega bomb in the hand (template)
  int MegaBombChance = 0;                       // the last draw, 0 to 5

  static constexpr int kDraws = 6;
  static constexpr int kMega = 2;
  static constexpr float kFacingAt = 0.1f;

  void activePower(int power, int team) override;
  void onStart() override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return MegaBombChance == kMega ? megaBomb : bomb; }
  void onReady() override;

 private:
  void show(bool normal, bool mega);
};

}  // namespace weapons
