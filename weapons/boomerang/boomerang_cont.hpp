#pragma once
// The boomerang's controller: held on a hinge whose pose follows the stick's side, with no handling
// force and no indicator; in their place a return pull towards the hand acts every step, in hand or
// in flight, growing with the squared distance. Its one power (BoomerangLaunch) throws it; a catch
// clears the cooldown.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace weapons {

class BoomerangCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* LaunchGrappin = nullptr;  // the throw (template)
  float retrunspeed = 0.0f;                      // gain of every pull and push to the hand (template)
  float Distance = 0.0f;                         // squared hand-to-boomerang distance, m^2
  float SpeedReturnFactor = 1.0f;                // the return pull's growing factor
  int InitialLayer = 0;                          // the weapon layer at equip time
  float orientBoomer = 0.0f;                     // not read

  static constexpr platform::Vec2 kHoldRight{0.804f, -0.32f};  // hinge anchor, stick to the right
  static constexpr float kLimitRight = 90.0f;
  static constexpr float kLimitLeft = -30.0f;
  static constexpr float kSideDeadZone = 0.1f;
  static constexpr float kDropOnEquip = 3.25f;
  static constexpr float kPullDivisor = 60.0f;

  BoomerangCont() { jointUnderFighter = true; }

  void activePower(int power, int team) override;
  void onStart() override;
  void onStep() override;

  // The hand's position minus the boomerang's (zero without a hand).
  platform::Vec2 toHand() const;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return LaunchGrappin; }
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void holdingPose(float x);
};

}  // namespace weapons
