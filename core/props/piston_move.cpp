/*
 * Runs the shared shuttle machine with callbacks that set a body's velocity along the object's
 * current x axis.
 */
#include "core/props/piston_move.hpp"

#include "core/props/shuttle_machine.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace core {

void PistonMove::onCreated() {
  // A body that is already set is kept; with none found, the phases still count but nothing moves.
  if (!rb)
    if (auto* own = object().getComponent<platform::RigidBody>()) rb = own->ref<platform::RigidBody>();
}

void PistonMove::onEnabled() { props::resetShuttle(*this); }

void PistonMove::onStart() { props::resetShuttle(*this); }

void PistonMove::onStep() {
  props::stepShuttle(
      *this, [&] { if (rb) rb->setVelocity(transform().right() * Moove1); },
      [&] { if (rb) rb->setVelocity(transform().right() * Moove2); });
}

}  // namespace core
