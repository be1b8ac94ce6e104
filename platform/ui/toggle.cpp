/*
 * Keeps an on/off state in step with its check graphic and group; clicks and code both pass
 * through set, which updates state, group and listeners in that order.
 */
#include "platform/ui/toggle.hpp"

#include "platform/ui/toggle_group.hpp"

namespace platform {

Toggle::~Toggle() {
  // The group holds raw pointers, so a toggle has to leave it before it goes.
  if (ToggleGroup* g = group_.get()) g->remove(this);
}

void Toggle::onCreated() {
  Selectable::onCreated();
  set(isOn_, false);
}

void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->remove(this);
  group_ = group ? group->ref<ToggleGroup>() : Ref<ToggleGroup>();
  if (group) {
    group->add(this);
    if (isOn_) group->turnedOn(this);
  }
}

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  const bool changed = on != isOn_;
  isOn_ = on;
  if (Graphic* g = checkGraphic.get()) g->setEnabled(on);
  // The others are switched off, and their handlers run, before this toggle's own listeners hear
  // of the change.
  if (on)
    if (ToggleGroup* grp = group_.get()) grp->turnedOn(this);
  if (changed && notify) onValueChanged.emit(on);
}

void Toggle::onPointerClick(const PointerEventData&) {
  if (!isInteractable()) return;
  if (isOn_)
    if (ToggleGroup* g = group_.get(); g && !g->allowSwitchOff) return;
  setIsOn(!isOn_);
}

}  // namespace platform
