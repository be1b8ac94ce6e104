/*
 * Holds raw pointers to its toggles in joining order and switches the rest off when one comes on.
 */
#include "platform/ui/toggle_group.hpp"

#include <algorithm>

#include "platform/ui/toggle.hpp"

namespace platform {

void ToggleGroup::add(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::remove(Toggle* t) { std::erase(toggles_, t); }

// Toggle::set calls this only when switching on, so the setIsOn(false) below does not itself lead
// back here.
void ToggleGroup::turnedOn(Toggle* on) {
  std::vector<Toggle*> others = toggles_;  // switching off may run handlers that edit the group
  for (Toggle* t : others)
    if (t != on && t->isOn()) t->setIsOn(false);
}

Toggle* ToggleGroup::activeToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

}  // namespace platform
