/*
 * Throws the shield by releasing its hinge and applying one impulse, then pulls it back with a
 * force that grows with the distance. Both endings, close enough or out of time, go through
 * catchShield, which reverses the hinge, layer, teleport and mass changes made in onActivated.
 */
#include "weapons/shield/shield_launch.hpp"

#include "core/weapon_base/teleportable.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/shared/powered_layer.hpp"
#include "weapons/shield/shield_cont.hpp"

namespace weapons {

void ShieldLaunch::onActivated(int duration, core::PlayerDirection* owner, int /*variant*/, int /*team*/) {
  startPower(duration, owner);
  TotalTime = static_cast<float>(duration);
  FirstTime = true;
  playOnce(Launch);
  if (shield && shield->hj) shield->hj->setEnabled(false);
  if (rbshield) {
    // Clearing the motion first makes the throw depend on the aim alone, not on how the hand was
    // swinging.
    rbshield->setVelocity({});
    rbshield->setAngularVelocity(0.0f);
    rbshield->setMass(newMass);  // first: the impulse flings the shield at its flight mass
    rbshield->addImpulse(PowerHit * speedLaunch);
  }
  swapPoweredLayer(object(), true);
  if (telep) telep->setEnabled(true);
}

void ShieldLaunch::onStep() {
  // Counted here rather than through countDown, since switching off must go together with the rest
  // of catchShield.
  time -= 1;
  platform::RigidBody* limb = shield ? shield->rbAttached.get() : nullptr;
  // With a duration of 120 the pull begins once time has dropped to 70.
  if (TotalTime - static_cast<float>(kOutSteps) >= static_cast<float>(time) && limb && rbshield) {
    const platform::Vec2 home = limb->position() - rbshield->position();
    distance = home.sqrLength();
    rbshield->addForce(home * kPullGain);
    if (distance < kCatchDistance) {
      catchShield();
      // Returning here keeps the shield from being caught twice when time runs out in the same
      // step.
      return;
    }
  }
  if (time <= 0) catchShield();
}

void ShieldLaunch::catchShield() {
  setEnabled(false);
  if (shield && shield->hj) shield->hj->setEnabled(true);
  if (telep) telep->setEnabled(false);
  swapPoweredLayer(object(), false);
  if (!rbshield) return;
  rbshield->setMass(kCaughtMass);
  if (platform::RigidBody* limb = shield ? shield->rbAttached.get() : nullptr) {
    // Placed on the limb in one jump, because the catch can happen while the shield is still far
    // away.
    rbshield->setRotation(limb->rotation());
    rbshield->setPosition(limb->position());
  }
}

}  // namespace weapons
