#pragma once
// The gun's controller: a pistol in one hand, pushed along the stick by its handling force. While
// the stick is off-centre it fires on its own (ConstantShot_, a power the template chooses), in
// magazines of four shots TimeRepeatShoot steps apart with a reload pause between them; letting
// the stick go fires its one power, the fan-shaped volley (TripleShot, a gunTrileShot).
//
// Its step is the mirrored shooter's (weapons/shared/mirrored_shooter_cont.hpp; facing left flips
// spIndic left-right), with magazines in the auto-fire: when a shot is due, a spent magazine
// (NumShoot > 3) switches Reload on, TimeShoot = -kReloadPause, NumShoot = 0 and fires nothing;
// otherwise ConstantShot_ starts for kShotDuration steps, TimeShoot = 0, NumShoot +1.
// So the first shot after a reload comes TimeRepeatShoot + kReloadPause steps after it began, and a
// released stick pauses the auto-fire without resetting its counters.
#include "weapons/shared/mirrored_shooter_cont.hpp"

namespace platform {
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class gunCont : public MirroredShooterCont {
 public:
  core::ABILITY_CLASS* TripleShot = nullptr;     // the volley (template)
  int NumShoot = 0;          // shots fired in the current magazine
  platform::SceneObject* Reload = nullptr;  // the reload indicator, switched on at each reload (template)

  static constexpr platform::Color kCooldownTint{0.2f, 0.2f, 0.2f, 1.0f};
  static constexpr int kMagazine = 4;       // shots between reloads
  static constexpr int kReloadPause = 50;   // steps added to TimeRepeatShoot after a magazine

  gunCont() : MirroredShooterCont(/*indicatorFlipsX=*/true) { cooldownTint = kCooldownTint; }

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return TripleShot; }
  void autoFire() override;
};

}  // namespace weapons
