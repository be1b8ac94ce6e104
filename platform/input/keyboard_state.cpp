/*
 * Applies key events in order and holds back those that would change a key a second time in one
 * frame. Held-back events are replayed ahead of the next frame's, so no press or release is lost.
 */
#include "platform/input/keyboard_state.hpp"

#include <algorithm>

namespace platform {

namespace {
bool has(const std::vector<std::string>& v, std::string_view k) { return std::find(v.begin(), v.end(), k) != v.end(); }
}  // namespace

void KeyboardState::beginFrame(const std::vector<KeyEvent>& events) {
  down_.clear();
  up_.clear();
  std::vector<KeyEvent> pending;
  pending.swap(waiting_);
  pending.insert(pending.end(), events.begin(), events.end());
  std::vector<std::string> deferred;  // keys with an event waiting: their later events wait too
  for (const KeyEvent& e : pending) {
    const bool changedThisFrame = has(down_, e.key) || has(up_, e.key);
    // For down, up, down of one key in a single frame, the first down applies and the other two
    // wait; the up applies next frame and the last down the frame after. Once one event waits, the
    // key's later ones must too, or they would overtake it.
    if (has(deferred, e.key) || (changedThisFrame && (e.down != has(held_, e.key)))) {
      waiting_.push_back(e);
      if (!has(deferred, e.key)) deferred.push_back(e.key);
      continue;
    }
    if (e.down && !has(held_, e.key)) {
      held_.push_back(e.key);
      down_.push_back(e.key);
    } else if (!e.down && has(held_, e.key)) {
      std::erase(held_, e.key);
      up_.push_back(e.key);
    }  // a repeat (down while held) or a stray up changes nothing
  }
}

bool KeyboardState::held(std::string_view key) const { return has(held_, key); }
bool KeyboardState::wentDown(std::string_view key) const { return has(down_, key); }
bool KeyboardState::wentUp(std::string_view key) const { return has(up_, key); }

}  // namespace platform
