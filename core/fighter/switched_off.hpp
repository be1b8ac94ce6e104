#pragma once
// What one status effect switched off, so that its end switches back on exactly that and nothing
// the fighter had off for another reason (a computer pilot never given to a human, a balance that
// a limp figure had off, a weapon collider a power keeps off). Holds components of one fighter's
// template tree only. A second hold while one runs adds only what was still on.
#include <cstddef>
#include <vector>

#include "platform/runtime/component.hpp"

namespace core {

class SwitchedOff {
 public:
  // Switches `c` off and remembers it, if it was on.
  void switchOff(platform::Component* c) {
    if (!c || !c->enabled()) return;
    c->setEnabled(false);
    held_.push_back(c);
  }
  // Switches back on what this record switched off (only when `on`), and forgets it.
  void release(bool on = true) {
    if (on)
      for (platform::Component* c : held_) c->setEnabled(true);
    held_.clear();
  }
  // Forgets `c`: something else has switched it off for good, so this record's end leaves it off.
  void forget(const platform::Component* c) {
    for (size_t i = 0; i < held_.size(); ++i)
      if (held_[i] == c) {
        held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
  }
  bool holds(const platform::Component* c) const {
    for (const platform::Component* h : held_)
      if (h == c) return true;
    return false;
  }
  bool empty() const { return held_.empty(); }

 private:
  std::vector<platform::Component*> held_;
};

}  // namespace core
