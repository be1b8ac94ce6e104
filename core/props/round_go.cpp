/*
 * Settles the sign of turnSpeed once at start, then counts steps and turns from the 151st on.
 */
#include "core/props/round_go.hpp"

#include "platform/runtime/random.hpp"
#include "platform/runtime/transform.hpp"

namespace core {

void roundGo::onStart() {
  sens = platform::random().range(-5, 5);
  if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::onStep() {
  if (time >= kWaitSteps) transform().rotate(turnSpeed);
  time += 1;
}

}  // namespace core
