/*
 * The first contact starts a countdown that doubles as the scale: each step applies the value,
 * then lowers it.
 */
#include "core/props/chutebloc.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace core {

void chutebloc::onContactBegin(const platform::Contact&) {
  if (time == 0.0f) time = kStartScale;
}

void chutebloc::onStep() {
  if (time <= 0.0f) return;
  transform().setLocalScale({time, time, time});
  time -= kShrinkPerStep;
  if (time < kGoneBelow) object().setActive(false);
}

}  // namespace core
