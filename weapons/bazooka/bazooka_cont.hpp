#pragma once
// The bazooka's controller: a tube in one hand, pushed by a handling force, that fires on its own
// every TimeRepeatShoot steps while the stick is pushed (ConstantShot_, a power the template
// chooses) and launches a banana when the stick is let go (BananaShot, a BazookaBanana). It
// mirrors itself to the side the stick points to.
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1, TimeShoot +1;
//   2. facing: owner's direction.x > 0: hinge anchor x = posXHj, sp and spIndic at local x posSp
//      and posspIndic, unflipped; < 0: the three negated and both sprites flipped up-down;
//      exactly 0 keeps the facing;
//   3. at TimeAbilityActive exactly 0, spIndic takes the ready colour;
//   4. handling force on Rb (the bazooka body), arming and firing power 0 as every controller;
//   5. auto-fire: TimeShoot >= TimeRepeatShoot, a pushed stick and StartGame <= 0 start
//      ConstantShot_ for kShotDuration steps and reset TimeShoot. The cooldown does not matter.
// While cooling the indicator takes kCooldownTint, whose alpha 0 hides it.
#include "weapons/shared/weapon_cont.hpp"

namespace weapons {

class BazookaCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* BananaShot = nullptr;     // the power (template)
  core::ABILITY_CLASS* ConstantShot_ = nullptr;  // the auto-fire shot (template)
  platform::Sprite* spIndic = nullptr;           // the indicator (template); sp is the bazooka's picture
  float posXHj = 0.0f;       // hinge anchor x facing right, recorded when equipped (metres)
  float posSp = 0.0f;        // sp's local x facing right, recorded when equipped
  float posspIndic = 0.0f;   // spIndic's local x facing right, recorded when equipped
  int TimeRepeatShoot = 0;   // steps between two auto-fire shots (template)
  int TimeShoot = 0;         // steps since the last auto-fire shot

  static constexpr platform::Color kCooldownTint{0.2f, 0.2f, 0.2f, 0.0f};
  static constexpr int kShotDuration = 10;  // steps the auto-fire power runs per shot

  BazookaCont() { cooldownTint = kCooldownTint; }

  void onStep() override;

  // Whether the bazooka faces left (after the last non-zero direction.x).
  bool facingLeft() const { return facingLeft_; }

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return BananaShot; }
  platform::Sprite* indicator() const override { return spIndic; }
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void face(bool left);
  void autoFire();
  bool facingLeft_ = false;
};

}  // namespace weapons
