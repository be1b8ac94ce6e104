#pragma once
// The potion's controller: no handling force; two powers, the next drawn at random (0 or 1) at the
// equip and at each cooldown's end and shown by the indicator's colour (clear while cooling).
// Power 0 is the giant potion, power 1 throws potion bombs. The potion and its indicator face the
// previous step's stick.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class PotionCont : public WeaponCont {
 public:
  static constexpr int kPowers = 2;
  static constexpr float kFacingAt = 0.1f;
  static constexpr platform::Color kCooldownTint{0.0f, 0.0f, 0.0f, 0.0f};

  std::array<core::ABILITY_CLASS*, kPowers> potion{};  // the powers (template)
  platform::Sprite* spSkin = nullptr;                  // (template)
  platform::Sprite* spIndic = nullptr;                 // (template)
  platform::SceneObject* fluidEffect = nullptr;        // switched on by the giant potion (template)
  float posSpIndic = 0.0f;                             // the indicator's local height at the equip

  PotionCont() { cooldownTint = kCooldownTint; }

  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override {
    return power >= 0 && power < kPowers ? potion[static_cast<size_t>(power)] : nullptr;
  }
  int powerOnRelease() const override { return AbilityActive; }
  platform::Sprite* indicator() const override { return spIndic; }
  void onReady() override { drawPower(); }
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void drawPower();
};

}  // namespace weapons
