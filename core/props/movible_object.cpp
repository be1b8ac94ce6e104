/*
 * The shared shuttle machine counts the phases; this component hands it one callback per phase to
 * shift the transform.
 */
#include "core/props/movible_object.hpp"

#include "core/props/shuttle_machine.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void MovibleObject::onEnabled() { props::resetShuttle(*this); }

void MovibleObject::onStart() { props::resetShuttle(*this); }

void MovibleObject::onStep() {
  const float dt = world().deltaTime();
  // The shift is speed times step length: 3 units per second over 0.02 s moves 0.06.
  props::stepShuttle(
      *this, [&] { transform().translate(platform::Vec3(Moove1 * dt), platform::Space::Self); },
      [&] { transform().translate(platform::Vec3(Moove2 * dt), platform::Space::Self); });
}

}  // namespace core
