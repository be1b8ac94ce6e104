#pragma once
// The gun's controller: a pistol in one hand, pushed along the stick by its handling force. While
// the stick is off-centre it fires on its own (ConstantShot_, a power the template chooses), in
// magazines of four shots TimeRepeatShoot steps apart with a reload pause between them; letting
// the stick go fires its one power, the fan-shaped volley (TripleShot, a gunTrileShot).
//
// Per physics step, in this order:
//   1. StartGame -1, TimeAbilityActive -1, TimeShoot +1;
//   2. facing: owner's direction.x > 0 faces right (hinge anchor x = posXHj, sprites at posSp and
//      posspIndic, unflipped), < 0 faces left (the three negated, sp flipped up-down, spIndic
//      left-right), exactly 0 keeps the facing;
//   3. at TimeAbilityActive exactly 0, spIndic takes the ready colour;
//   4. handling force, arming and firing as every controller;
//   5. auto-fire, unless TimeShoot < TimeRepeatShoot, the owner's direction is exactly zero or
//      StartGame > 0: a spent magazine (NumShoot > 3) switches Reload on, TimeShoot = -kReloadPause,
//      NumShoot = 0 and fires nothing; otherwise ConstantShot_ starts for kShotDuration steps,
//      TimeShoot = 0, NumShoot +1.
// So the first shot after a reload comes TimeRepeatShoot + kReloadPause steps after it began, and a
// released stick pauses the auto-fire without resetting its counters.
#include "weapons/shared/weapon_cont.hpp"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class gunCont : public WeaponCont {
 public:
  core::ABILITY_CLASS* TripleShot = nullptr;     // the volley (template)
  core::ABILITY_CLASS* ConstantShot_ = nullptr;  // the auto-fire shot (template)
  platform::Sprite* spIndic = nullptr;           // the power indicator (template); sp is the gun's picture
  float posXHj = 0.0f;       // hinge anchor x facing right, recorded when equipped (metres)
  float posSp = 0.0f;        // sp's local x facing right, recorded when equipped
  float posspIndic = 0.0f;   // spIndic's local x facing right, recorded when equipped
  int TimeRepeatShoot = 0;   // steps between two auto-fire shots (template)
  int TimeShoot = 0;         // steps since the last auto-fire shot; negative during a reload
  int NumShoot = 0;          // shots fired in the current magazine
  platform::SceneObject* Reload = nullptr;  // the reload indicator, switched on at each reload (template)

  static constexpr platform::Color kCooldownTint{0.2f, 0.2f, 0.2f, 1.0f};
  static constexpr int kMagazine = 4;       // shots between reloads
  static constexpr int kReloadPause = 50;   // steps added to TimeRepeatShoot after a magazine
  static constexpr int kShotDuration = 10;  // steps the auto-fire power runs per shot

  gunCont() { cooldownTint = kCooldownTint; }

  void onStep() override;

  // Whether the gun faces left (after the last non-zero direction.x).
  bool facingLeft() const { return facingLeft_; }

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return TripleShot; }
  platform::Sprite* indicator() const override { return spIndic; }
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void face(bool left);
  void autoFire();
  bool facingLeft_ = false;
};

}  // namespace weapons
