/*
 * Sets a fixed local position on enabling; an unset PistonMovible is skipped.
 */
#include "core/props/piston_init.hpp"

#include "platform/runtime/scene_object.hpp"

namespace core {

void PistonInit::onEnabled() {
  if (PistonMovible) PistonMovible->transform().setLocalPosition(kRestPosition);
}

}  // namespace core
