/*
 * Counts timeToReset down to 1, then grows; a value of 3 gives two idle steps.
 */
#include "core/props/explosion.hpp"

#include "platform/runtime/transform.hpp"

namespace core {

void explosion::onStep() {
  timeToActivate -= 1;
  if (timeToReset > 1) {
    timeToReset -= 1;
    return;
  }
  transform().setLocalScale({taille, taille, taille});
  taille += 1.0f;
}

}  // namespace core
