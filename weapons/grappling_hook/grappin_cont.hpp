#pragma once
// The grappling hook's controller: a launcher held rigidly in the hand (a fixed joint, no handling
// force, no indicator). A release fires its one power, the hook (GrappinShot), which resets this
// controller's cooldown whenever it is stowed, so the launcher is ready as soon as the hook is back.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
class CollisionWeapon;
}  // namespace core

namespace platform {
class FixedJoint;
}

namespace weapons {

class GrappinCont : public WeaponCont {
 public:
  platform::FixedJoint* fj = nullptr;              // the launcher's joint to the hand (template)
  core::ABILITY_CLASS* LaunchGrappin = nullptr;    // the hook (template)
  core::CollisionWeapon* colWeaps[2] = {nullptr, nullptr};  // the launcher's and the hook's hit components (template)

  static constexpr float kDropOnEquip = 3.25f;  // the launcher is lowered this far once switched on, m

  GrappinCont() { jointUnderFighter = true; }

  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;
  void activePower(int power, int team) override;
  void onStep() override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return LaunchGrappin; }
};

}  // namespace weapons
