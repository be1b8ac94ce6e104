/*
 * Each step moves the lance body by position, not by force: PowerHit times speedCharge times the
 * fixed step, then counts down.
 */
#include "weapons/lance/lance_charge.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void LanceCharge::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  playOnce(charge);
}

void LanceCharge::onStep() {
  if (rb) rb->movePosition(rb->position() + PowerHit * (speedCharge * world().fixedStep()));
  countDown();
}

}  // namespace weapons
