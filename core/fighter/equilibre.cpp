/*
 * Turns the body at the rate worked out at the end of the previous step, then derives the next
 * rate from the present tilt, which goes on during a stun too. A stun only skips the turn and
 * decays: 3 falls to 1.82, then 0.74, so righting resumes on the third step.
 */
#include "core/fighter/equilibre.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void Equilibre::onStart() { rb2D = object().getComponent<platform::RigidBody>(); }

void Equilibre::onStep() {
  if (!rb2D) return;
  if (stun < 1.0f)
    rb2D->moveRotation(rb2D->rotation() + revSpeed * world().deltaTime());
  else
    stun = (stun - 1.0f) / 1.1f;
  rot = platform::quaternionZ(transform().rotation());
  revSpeed = rot * kRightingGain;
}

}  // namespace core
