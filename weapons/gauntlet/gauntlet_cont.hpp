#pragma once
// The gauntlet's controller: five gems, one drawn at random at the start and whenever the
// cooldown runs out; the indicator shows the drawn gem's colour (white while cooling) and a release
// fires that gem through the one gem power. The picture faces the way the stick points.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class GauntletCont : public WeaponCont {
 public:
  static constexpr int kGems = 5;
  static constexpr std::array<platform::Color, kGems> kGemColours{{
      {1.0f, 0.0f, 0.0f, 1.0f},   // 0: the field on the gauntlet
      {0.0f, 1.0f, 1.0f, 1.0f},   // 1: the bullet
      {1.0f, 0.0f, 1.0f, 1.0f},   // 2: the mine, placed
      {0.0f, 1.0f, 0.0f, 1.0f},   // 3: the cloud, placed
      {1.0f, 0.5f, 0.0f, 1.0f},   // 4: the ray
  }};
  static constexpr platform::Color kCooldownTint{1.0f, 1.0f, 1.0f, 1.0f};

  const core::ColorSheme* colSch = nullptr;          // (template) read, the gem colours win
  std::array<core::ABILITY_CLASS*, 1> Abilities{};   // item 0: the gem power (template)
  platform::Sprite* spSkin = nullptr;                // the gauntlet's picture (template)

  GauntletCont() {
    cooldownTint = kCooldownTint;
    jointUnderFighter = true;
  }

  void activePower(int power, int team) override;
  void onStart() override;
  void onStep() override;

  // The indicator takes gem `gem`'s colour.
  void showGem(int gem);

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override {
    return power >= 0 && power < static_cast<int>(Abilities.size()) ? Abilities[static_cast<size_t>(power)] : nullptr;
  }
  void onReady() override;

 private:
  void drawGem();
};

}  // namespace weapons
