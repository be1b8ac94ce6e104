#pragma once
// The katana's controller: held in both hands by two hinges (a fighter with either hand taken
// refuses it, whatever slot is asked for), pushed along the stick by its handling force, one power
// chosen by the template (DashAttack), and a fire effect linked to the blade when equipped and
// switched on at every firing (its own template decides when it goes out). The blade sprite
// mirrors by the stick's horizontal sense, with a dead band of 0.1, and shows the ready colour.
// Uses WeaponCont's Rb and maniement as the blade's body and handling gain.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
class Effect;
}  // namespace core

namespace weapons {

class KatanaCont : public WeaponCont {
 public:
  platform::HingeJoint* hj2 = nullptr;        // the hinge to hand 2 (hj is the one to hand 1) (template)
  core::ABILITY_CLASS* DashAttack = nullptr;  // the power (template)
  core::Effect* fire = nullptr;               // the fire effect on the blade, switched off (template)

  static constexpr platform::Color kCooldownTint{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float kFacingDeadBand = 0.1f;  // |direction.x| below it keeps the mirror

  KatanaCont() {
    claim = LimbClaim::BothHands;
    cooldownTint = kCooldownTint;
  }

  void onStart() override;  // the start lock, and the blade takes the ready colour
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner) override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;
};

}  // namespace weapons
