/*
 * Keeps a queue of future frames, each with its own pointer and key events, and hands out the
 * front one per call. Offsets count from the next frame to be taken, so offset 0 is delivered by
 * the next takeFrame.
 */
#include "platform/input/scripted_input.hpp"

#include <algorithm>

namespace platform {

// Negative offsets count as 0, and missing frames in between are created empty. The reference
// holds only until the queue next changes size, so callers use it at once.
ScriptedInput::Frame& ScriptedInput::frame(int framesFromNow) {
  const size_t index = static_cast<size_t>(std::max(framesFromNow, 0));
  if (frames_.size() <= index) frames_.resize(index + 1);
  return frames_[index];
}

void ScriptedInput::press(int fingerId, Vec2 pixels, int framesFromNow) {
  frame(framesFromNow).pointers.push_back({PointerEvent::Kind::Down, fingerId, pixels});
}
void ScriptedInput::move(int fingerId, Vec2 pixels, int framesFromNow) {
  frame(framesFromNow).pointers.push_back({PointerEvent::Kind::Move, fingerId, pixels});
}
void ScriptedInput::release(int fingerId, Vec2 pixels, int framesFromNow) {
  frame(framesFromNow).pointers.push_back({PointerEvent::Kind::Up, fingerId, pixels});
}
void ScriptedInput::cancel(int fingerId, int framesFromNow) {
  frame(framesFromNow).pointers.push_back({PointerEvent::Kind::Cancel, fingerId, {}});
}
void ScriptedInput::keyDown(std::string key, int framesFromNow) {
  frame(framesFromNow).keys.push_back({std::move(key), true});
}
void ScriptedInput::keyUp(std::string key, int framesFromNow) {
  frame(framesFromNow).keys.push_back({std::move(key), false});
}

// Returns the number of frames used: with 4 moves the press is at 0, the moves at 1 to 4, a
// quarter of the way each, the release at 5, and the result is 6.
int ScriptedInput::drag(int fingerId, Vec2 from, Vec2 to, int moveFrames) {
  press(fingerId, from, 0);
  for (int i = 1; i <= moveFrames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
    move(fingerId, from + (to - from) * t, i);
  }
  release(fingerId, to, moveFrames + 1);
  return moveFrames + 2;
}

void ScriptedInput::tap(int fingerId, Vec2 pixels) {
  press(fingerId, pixels, 0);
  release(fingerId, pixels, 1);
}

void ScriptedInput::takeFrame(std::vector<PointerEvent>& pointers, std::vector<KeyEvent>& keys) {
  if (frames_.empty()) return;
  Frame& f = frames_.front();
  pointers.insert(pointers.end(), f.pointers.begin(), f.pointers.end());
  keys.insert(keys.end(), f.keys.begin(), f.keys.end());
  // Dropping the front shifts the rest one frame closer, even when the frame held no events.
  frames_.erase(frames_.begin());
}

}  // namespace platform
