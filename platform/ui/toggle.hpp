#pragma once
// An on/off switch. A click flips it; the check graphic is shown while it is on. In a toggle
// group, switching one on switches the others off, and (unless the group allows it) clicking the
// one that is on does nothing. onValueChanged fires on every real change, by click or by code.
#include "platform/input/signal.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  ~Toggle() override;

  Signal<bool> onValueChanged;
  Ref<Graphic> checkGraphic;  // shown while on

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);             // notifies on a change
  void setIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* group);

  uint32_t pointerEvents() const override { return pointer_events::kDown | pointer_events::kClick; }
  void onPointerClick(const PointerEventData&) override;
  void onCreated() override;

 private:
  void set(bool on, bool notify);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace platform
