#include "core/modes/app_time_or_col.hpp"

#include "platform/runtime/scene_object.hpp"

namespace core {

void appTimeOrCol::onStep() {
  if (time++ >= kSwapAfterSteps) swap();
}

void appTimeOrCol::onDisabled() { time = 0; }

void appTimeOrCol::onContactBegin(const platform::Contact&) {
  // Contacts reach a switched-off component too; only a live object turns.
  if (!object().activeInHierarchy()) return;
  swap();
  time = 0;
}

void appTimeOrCol::swap() {
  object().setActive(false);
  platform::SceneObject* other = ObjectApparaitre.get();
  if (!other) return;
  other->setActive(false);
  other->transform().setPosition(transform().position());
  other->setActive(true);
}

}  // namespace core
