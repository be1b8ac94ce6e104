/*
 * Tracks whether a control is held down and works its graphic's tint out afresh from that, its own
 * switch and the canvas groups above, after every change of state.
 */
#include "platform/ui/selectable.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"

namespace platform {

void Selectable::onCreated() {
  if (!targetGraphic)
    if (auto* g = object().getComponent<Graphic>()) targetGraphic = g->ref<Graphic>();
  updateTint();
}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  updateTint();
}

bool Selectable::isInteractable() const {
  return interactable_ && isActiveAndEnabled() && canvasGroupStateOf(object()).interactable;
}

void Selectable::onPointerDown(const PointerEventData&) {
  if (!isInteractable()) return;
  pressed_ = true;
  updateTint();
}

// Not guarded by isInteractable, so a press still ends when a canvas group has switched the
// control off in the meantime.
void Selectable::onPointerUp(const PointerEventData&) {
  pressed_ = false;
  updateTint();
}

void Selectable::onDisabled() {
  pressed_ = false;
  updateTint();
}

void Selectable::updateTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // Whether the component itself is enabled is left out here, unlike in isInteractable.
  const bool usable = interactable_ && canvasGroupStateOf(object()).interactable;
  g->setTint(!usable ? colors.disabled : pressed_ ? colors.pressed : colors.normal);
}

}  // namespace platform
