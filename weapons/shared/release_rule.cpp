#include "weapons/shared/release_rule.hpp"

namespace weapons {

bool releaseStep(float stickSqr, int cooldown, int startLock, bool touching, bool& armed) {
  const bool locked = cooldown > 0 || startLock > 0;
  if (locked) return false;
  if (stickSqr >= kArmThreshold) {
    armed = true;
    return false;
  }
  // Exactly zero: a released stick, not one resting near the centre.
  if (stickSqr == 0.0f && armed && !touching) {
    armed = false;
    return true;
  }
  return false;
}

}  // namespace weapons
