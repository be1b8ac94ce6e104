#pragma once
// The bazooka's controller: a tube in one hand, pushed by a handling force, that fires on its own
// every TimeRepeatShoot steps while the stick is pushed (ConstantShot_, a power the template
// chooses) and launches a banana when the stick is let go (BananaShot, a BazookaBanana). It
// mirrors itself to the side the stick points to.
//
// Its step is the mirrored shooter's (weapons/shared/mirrored_shooter_cont.hpp; facing left flips
// both sprites up-down), with the plain auto-fire.
// While cooling the indicator takes kCooldownTint, whose alpha 0 hides it.
#include "weapons/shared/mirrored_shooter_cont.hpp"

namespace weapons {

class BazookaCont : public MirroredShooterCont {
 public:
  core::ABILITY_CLASS* BananaShot = nullptr;     // the power (template)

  static constexpr platform::Color kCooldownTint{0.2f, 0.2f, 0.2f, 0.0f};
  BazookaCont() : MirroredShooterCont(/*indicatorFlipsX=*/false) { cooldownTint = kCooldownTint; }

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return BananaShot; }
};

}  // namespace weapons
