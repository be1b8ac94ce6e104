#pragma once
// The claws' controller: one claw on each hand (two hinges, two hit components, two indicator
// sprites), refused when either hand is taken. While the owner has touched the ground recently
// (ColTime above 0) the stick moves hand 2 along it at speedMain / 1.7; in the air only the hand's
// own steering does. One power (DashAttack) fired by a release, as the sword's.
#include <array>

#include "weapons/shared/weapon_cont.hpp"

namespace weapons {

class clawCont : public WeaponCont {
 public:
  platform::HingeJoint* hj2 = nullptr;                  // claw 2 to hand 2 (hj: claw 1 to hand 1) (template)
  core::ABILITY_CLASS* DashAttack = nullptr;            // the power (template)
  std::array<platform::Sprite*, 2> sps{};               // the two indicator sprites (template)
  core::CollisionWeapon* colWeap2 = nullptr;            // claw 2's hit component (colWeap: claw 1's) (template)
  float speedMain = 0.0f;                               // handling speed of hand 2, m/s x 1.7 (template)
  std::array<platform::RigidBody*, 2> rbgloves{};       // the two claws (template)

  static constexpr platform::Color kCooldownTint{0.9f, 0.9f, 0.9f, 1.0f};
  static constexpr float kSpeedDivisor = 1.7f;

  clawCont() {
    claim = LimbClaim::BothHands;
    cooldownTint = kCooldownTint;
  }

  void activePower(int power, int team) override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void onReady() override;  // both indicators take the ready colour and show
  void connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner) override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;
};

}  // namespace weapons
