/*
 * Polls IndiCQuit every frame; an empty reference leaves the object shown.
 */
#include "core/props/remove_quit_button.hpp"

#include "platform/runtime/scene_object.hpp"

namespace core {

void removeQuitButton::onFrame() {
  if (IndiCQuit && !IndiCQuit->activeInHierarchy()) object().setActive(false);
}

}  // namespace core
