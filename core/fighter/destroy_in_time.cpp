/*
 * Counts physics steps from the last switch-on; a limit of 0 or 1 ends the object on its first
 * step.
 */
#include "core/fighter/destroy_in_time.hpp"

#include "platform/runtime/scene_object.hpp"

namespace core {

void DestroyInTime::onEnabled() { time = 0; }

void DestroyInTime::onStep() {
  ++time;
  if (time >= timeToDesactive) {
    time = 0;
    object().setActive(false);
  }
}

}  // namespace core
