#pragma once
// The staff's controller: a staff held in both hands. The stick pushes the staff along it and
// turns it by pushing the two hands opposite ways (forces with no step factor); one power,
// StaffAbility, fired by a release.
#include "weapons/shared/weapon_cont.hpp"

namespace weapons {

class StaffCont : public WeaponCont {
 public:
  platform::HingeJoint* hj1 = nullptr;        // to hand 1 (template)
  platform::HingeJoint* hj2 = nullptr;        // to hand 2 (template)
  core::ABILITY_CLASS* DashAttack = nullptr;  // the power (template)
  platform::Ref<platform::RigidBody> main1;   // the owner's hands, set by InitWeapon
  platform::Ref<platform::RigidBody> main2;
  platform::RigidBody* rb = nullptr;          // the staff body (template)
  float speed = 0.0f;                         // force on the staff per unit of stick, N (template)

  static constexpr platform::Color kCooldownTint{0.8f, 0.8f, 0.8f, 1.0f};

  StaffCont() {
    claim = LimbClaim::BothHands;
    cooldownTint = kCooldownTint;
  }

  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner) override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;
};

}  // namespace weapons
