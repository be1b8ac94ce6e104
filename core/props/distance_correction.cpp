/*
 * Switching on saves the pose and switching off restores it; onStart saves again, so a pose set
 * before the start is kept.
 */
#include "core/props/distance_correction.hpp"

#include "platform/runtime/transform.hpp"

namespace core {

void DistanceCorrection::record() {
  InitPosition = transform().position().xy();
  InitRotation = transform().rotation();
}

void DistanceCorrection::onEnabled() { record(); }

void DistanceCorrection::onStart() { record(); }

void DistanceCorrection::onDisabled() {
  transform().setPose({InitPosition.x, InitPosition.y, 0.0f}, InitRotation);
}

}  // namespace core
