#pragma once
// The iron hand's controller: three powers (0 flame, 1 jet, 2 laser) on one power component; the
// ready one is drawn at random at the start and at each cooldown's end and shown in its colSch
// colour (the indicator is clear while cooling). The glove faces the stick: mirrored for any x
// below 0.05, a released stick included, with its hinge and indicator mirrored across its axis.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class IronHandCont : public WeaponCont {
 public:
  static constexpr int kPowers = 3;
  static constexpr float kFacingAt = 0.05f;
  static constexpr platform::Color kCooldownTint{0.0f, 0.0f, 0.0f, 0.0f};

  const core::ColorSheme* colSch = nullptr;         // the powers' colours (template)
  std::array<core::ABILITY_CLASS*, 1> Abilities{};  // item 0: the power component (template)
  platform::Sprite* spSkin = nullptr;               // the glove's picture (template)
  float posYHj = 0.0f;                              // the hinge anchor's y at the equip
  float posIndicY = 0.0f;                           // the indicator's local y at the equip

  IronHandCont() {
    cooldownTint = kCooldownTint;
    jointUnderFighter = true;
  }

  void activePower(int power, int team) override;
  void onStart() override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return Abilities[0]; }
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void drawPower();
  void face();
};

}  // namespace weapons
