#pragma once
// The scepter's controller: a handle on a hinge to the hand and a head welded to it, pushed by the
// handling force (Rb). Three powers in Abilities; the ready one (AbilityActive) is drawn from all
// three when it starts and in the step each cooldown ends (repeats allowed). The indicator is a
// particle effect whose start colour is the ready power's colSch colour (plain white once fired),
// so only particles emitted after a change show it.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class ParticleSystem;
}

namespace weapons {

class ScepterCont : public WeaponCont {
 public:
  const core::ColorSheme* colSch = nullptr;          // the colours of powers 0, 1, 2 (template)
  std::array<core::ABILITY_CLASS*, 3> Abilities{};   // the three powers (template)
  platform::ParticleSystem* spParticles = nullptr;   // the indicator effect (template)
  core::CollisionWeapon* colWeap2 = nullptr;         // the handle's hit component (colWeap: the head's) (template)
  platform::RigidBody* rbManche = nullptr;           // the handle (template)
  float headAbove = 0.0f;                            // the head's origin above the grip, metres (template)

  static constexpr platform::Color kFiredColour{1.0f, 1.0f, 1.0f, 1.0f};

  ScepterCont() { jointUnderFighter = true; }

  void onStart() override;
  void activePower(int power, int team) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;  // draws the next power and shows its colour
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void showColour(platform::Color colour);
};

}  // namespace weapons
