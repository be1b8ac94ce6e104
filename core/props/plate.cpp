/*
 * Schedules a single delayed drop that moves the object and turns it.
 */
#include "core/props/plate.hpp"

#include "core/props/props_settings.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/transform.hpp"

namespace core {

void plate::onStart() { invoke(props::settings::kInvokePlateDrop, kDropDelay, &plate::DropPlate); }

void plate::DropPlate() {
  // The upper end is exclusive, so + 1 keeps -8 among the draws.
  float d = static_cast<float>(platform::random().range(kDropMin, kDropMax + 1));
  transform().translate({0.0f, d, kDepth}, platform::Space::World);
  transform().rotate(kTurn);
}

}  // namespace core
