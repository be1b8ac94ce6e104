/*
 * Each step sets the blade's velocity afresh to PowerHit times slashSpeed, then counts down, until
 * the duration given at activation ends.
 */
#include "weapons/katana/katana_slash.hpp"

#include "platform/physics/rigid_body.hpp"

namespace weapons {

void KatanaSlash::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  playOnce(slashSound);
}

void KatanaSlash::onStep() {
  if (rbKatana) rbKatana->setVelocity(PowerHit * slashSpeed);
  countDown();
}

}  // namespace weapons
