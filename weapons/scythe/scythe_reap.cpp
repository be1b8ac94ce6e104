/*
 * Rewrites the scythe's angular velocity on each step, before counting down, so drag and hits
 * cannot wear the swing down.
 */
#include "weapons/scythe/scythe_reap.hpp"

#include "platform/physics/rigid_body.hpp"

namespace weapons {

void ScytheReap::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  playOnce(reapSound);
}

void ScytheReap::onStep() {
  if (rbScythe) rbScythe->setAngularVelocity(spinFor(PowerHit));
  countDown();
}

}  // namespace weapons
