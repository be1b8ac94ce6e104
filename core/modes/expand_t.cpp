#include "core/modes/expand_t.hpp"

#include "platform/runtime/transform.hpp"

namespace core {

void expandT::onStart() {
  startTaille = transform().localScale();
  started_ = true;
}

void expandT::onStep() {
  growStep += grow * 0.5f;
  const platform::Vec3 s = transform().localScale();
  transform().setLocalScale({s.x + growStep, s.y + growStep, s.z + growStep});
}

void expandT::onDisabled() {
  // Before its start there is no start scale to go back to.
  if (started_) transform().setLocalScale(startTaille);
  growStep = 0.0f;
}

}  // namespace core
