/*
 * Swings the object by counting steps: time starts at 75, so 75 turns come before the first
 * reversal, and a reversing step itself turns nothing.
 */
#include "core/modes/rotation_cycle.hpp"

#include "platform/runtime/random.hpp"
#include "platform/runtime/transform.hpp"

namespace core {

void rotationCycle::onStart() {
  sens = platform::random().range(-5, 5);  // -5 to 4
  if (sens > 0) turnSpeed = -turnSpeed;
  time = kSwingSteps / 2;
}

void rotationCycle::onStep() {
  const int before = time++;
  if (before < kSwingSteps) {
    transform().rotate(turnSpeed);
  } else {
    time = 0;
    turnSpeed = -turnSpeed;
  }
}

}  // namespace core
