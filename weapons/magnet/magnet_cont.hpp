#pragma once
// The magnet's controller: both hands must be free, the magnet hangs on one hinge at the limb it is
// given and the stick pushes it while it is held. Three powers in Abilities (the throw, the grab
// field, the polarity field); the next one is drawn from all three when equipped and at each
// cooldown end, and sp shows its ready colour. spWeap wears the team's colour.
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1; at exactly 0 a new draw and its colour on sp;
//   2. direction = the owner's; arming and firing (power AbilityActive);
//   3. only while hj is on (held): the handling force on Rb;
//   4. sp and spWeap flipped up-down for direction.x < 0, unflipped for > 0, kept at 0.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class Sprite;
}

namespace weapons {

class magnetCont : public WeaponCont {
 public:
  static constexpr int kPowers = 3;
  std::array<core::ABILITY_CLASS*, kPowers> Abilities{};  // throw, grab field, polarity (template)
  platform::Sprite* spWeap = nullptr;                     // the team-coloured sprite (template)
  std::array<platform::Color, 4> colTeam{};               // spWeap's colour by team (template)

  static constexpr platform::Color kCooldownTint{0.5f, 0.5f, 0.5f, 1.0f};

  magnetCont() {
    claim = LimbClaim::BothHands;
    cooldownTint = kCooldownTint;
  }

  void onStep() override;
  void activePower(int power, int team) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void draw();
};

}  // namespace weapons
