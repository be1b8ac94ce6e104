#pragma once
// The arm cannon's controller: a cannon on one hand, pushed by a handling force, that fires on its
// own every TimeRepeatShoot steps while the stick is pushed (ConstantShot_) and fires the ready one
// of its three powers (Abilities) when the stick is let go. The ready power is drawn from all three
// at the start and whenever the cooldown reaches 0; the cannon shows its colour from colSch, and
// turns black after a firing.
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1, TimeShoot +1;
//   2. at TimeAbilityActive exactly 0: a new draw and its colour;
//   3. direction = the owner's; the handling force on Rb;
//   4. arming and firing with the ready power;
//   5. auto-fire: TimeShoot >= TimeRepeatShoot, a pushed stick and StartGame <= 0 start
//      ConstantShot_ for kShotDuration steps and reset TimeShoot. The cooldown does not matter.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace weapons {

class ArmCannonCont : public WeaponCont {
 public:
  const core::ColorSheme* colSch = nullptr;               // ready colours by power (template)
  std::array<core::ABILITY_CLASS*, 3> Abilities{};        // the powers by number (template)
  core::ABILITY_CLASS* ConstantShot_ = nullptr;           // the auto-fire shot (template)
  int TimeRepeatShoot = 0;                                // steps between two auto-fire shots (template)
  int TimeShoot = 0;                                      // steps since the last auto-fire shot

  static constexpr int kShotDuration = 10;
  static constexpr platform::Color kCooldownTint{0.0f, 0.0f, 0.0f, 1.0f};

  ArmCannonCont() { cooldownTint = kCooldownTint; }

  void onStart() override;
  void onStep() override;
  void activePower(int power, int team) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override {
    return power >= 0 && power < 3 ? Abilities[static_cast<size_t>(power)] : nullptr;
  }
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void draw();
  void showReady();
};

}  // namespace weapons
