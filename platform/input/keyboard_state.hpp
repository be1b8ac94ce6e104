#pragma once
// Which keys are held, and which went down or up in this frame, by SDL key name. Like touches, a
// key changes state at most once a frame: a tap that goes down and up between two frames is held
// in this frame and released in the next, so code polling once a frame sees it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/touch.hpp"

namespace platform {

class KeyboardState {
 public:
  void beginFrame(const std::vector<KeyEvent>& events);
  bool held(std::string_view key) const;      // down now
  bool wentDown(std::string_view key) const;  // went down in this frame
  bool wentUp(std::string_view key) const;    // went up in this frame
  bool anyHeld() const { return !held_.empty(); }

 private:
  std::vector<std::string> held_;
  std::vector<std::string> down_;
  std::vector<std::string> up_;
  std::vector<KeyEvent> waiting_;
};

}  // namespace platform
