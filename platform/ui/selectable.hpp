#pragma once
// The base of every control (button, toggle, slider, dropdown): the interactable switch and the
// colour tint of its target graphic (multiplied in while pressed or not interactable). A control
// that is not interactable, or under a canvas group that is not, still blocks the pointer but
// does nothing.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/ui_settings.hpp"

namespace platform {

struct ColorTint {
  Color normal{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressed{ui::settings::kPressedTint, ui::settings::kPressedTint, ui::settings::kPressedTint, 1.0f};
  Color disabled{ui::settings::kDisabledTint, ui::settings::kDisabledTint, ui::settings::kDisabledTint,
                 ui::settings::kDisabledTintAlpha};
};

class Selectable : public Component, public PointerHandler {
 public:
  ColorTint colors;
  Ref<Graphic> targetGraphic;  // tinted; the graphic on the same object when not set

  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  // Interactable, switched on, and every canvas group above allows it.
  bool isInteractable() const;
  bool pressed() const { return pressed_; }

  uint32_t pointerEvents() const override { return pointer_events::kDown; }
  void onPointerDown(const PointerEventData& e) override;
  void onPointerUp(const PointerEventData& e) override;

  void onCreated() override;
  void onDisabled() override;
  // Keeps the tint in step with canvas groups changed by others (fades).
  void onLateFrame() override { updateTint(); }

 protected:
  void updateTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace platform
