#pragma once
// A button: a click (press and release over it) calls onClick while it is interactable.
#include "platform/input/signal.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class Button : public Selectable {
 public:
  Signal<> onClick;

  uint32_t pointerEvents() const override { return pointer_events::kDown | pointer_events::kClick; }
  void onPointerClick(const PointerEventData&) override {
    if (isInteractable()) onClick.emit();
  }
};

}  // namespace platform
