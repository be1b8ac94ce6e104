#pragma once
// Keeps at most one of its toggles on (radio buttons).
#include <vector>

#include "platform/runtime/component.hpp"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;  // clicking the toggle that is on may switch it off

  // Toggle side: membership, and switching the others off when one comes on.
  void add(Toggle* t);
  void remove(Toggle* t);
  void turnedOn(Toggle* t);
  Toggle* activeToggle() const;  // the first one that is on, or null
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace platform
