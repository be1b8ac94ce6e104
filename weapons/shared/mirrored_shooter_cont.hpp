#pragma once
// A one-handed shooter (the gun, the bazooka): pushed by its handling force, it mirrors itself to
// the side the stick points to and fires on its own every TimeRepeatShoot steps while the stick is
// pushed (ConstantShot_, a power the template chooses); letting the stick go fires its one power.
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1, TimeShoot +1;
//   2. facing: owner's direction.x > 0 faces right (hinge anchor x = posXHj, sprites at posSp and
//      posspIndic, unflipped), < 0 faces left (the three negated, sp flipped up-down, spIndic
//      flipped left-right or up-down as the family says), exactly 0 keeps the facing;
//   3. at TimeAbilityActive exactly 0, spIndic takes the ready colour;
//   4. handling force, arming and firing as every controller;
//   5. autoFire(): by default, TimeShoot >= TimeRepeatShoot, a pushed stick and StartGame <= 0
//      start ConstantShot_ for kShotDuration steps and reset TimeShoot (the cooldown does not
//      matter); a family may add its own rule (the gun's magazines).
#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class Sprite;
}  // namespace platform

namespace weapons {

class MirroredShooterCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* ConstantShot_ = nullptr;  // the auto-fire shot (template)
  platform::Sprite* spIndic = nullptr;           // the power indicator (template); sp is the weapon's picture
  float posXHj = 0.0f;       // hinge anchor x facing right, recorded when equipped (metres)
  float posSp = 0.0f;        // sp's local x facing right, recorded when equipped
  float posspIndic = 0.0f;   // spIndic's local x facing right, recorded when equipped
  int TimeRepeatShoot = 0;   // steps between two auto-fire shots (template)
  int TimeShoot = 0;         // steps since the last auto-fire shot (the gun: negative in a reload)

  static constexpr int kShotDuration = 10;  // steps the auto-fire power runs per shot

  void onStep() override;

  // Whether the weapon faces left (after the last non-zero direction.x).
  bool facingLeft() const { return facingLeft_; }

 protected:
  // `indicatorFlipsX`: facing left mirrors spIndic left-right (else up-down, as sp).
  explicit MirroredShooterCont(bool indicatorFlipsX) : indicatorFlipsX_(indicatorFlipsX) {}

  platform::Sprite* indicator() const override { return spIndic; }
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

  // Whether an auto-fire shot is due this step.
  bool autoFireDue() const;
  // Starts ConstantShot_ for kShotDuration steps and resets TimeShoot.
  void fireConstantShot();
  // Step 5 above; the default fires whenever a shot is due.
  virtual void autoFire();

 private:
  void face(bool left);
  bool indicatorFlipsX_;
  bool facingLeft_ = false;
};

}  // namespace weapons
