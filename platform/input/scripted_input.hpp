#pragma once
// Input played from a script, for tests and headless runs: presses, moves and releases at pixel
// positions and key presses, each delivered at the start of a chosen frame. It feeds the same path
// as the window's events (Input::beginFrame), so everything downstream is exercised.
//
//   input.script().press(1, {100, 200});          // next frame
//   input.script().drag(1, {100, 200}, {300, 200}, 5);  // press now, 5 moves, release after
#include <vector>

#include "platform/input/touch.hpp"

namespace platform {

class ScriptedInput {
 public:
  // Events for the frame `framesFromNow` frames after the next one (0: the next frame).
  void press(int fingerId, Vec2 pixels, int framesFromNow = 0);
  void move(int fingerId, Vec2 pixels, int framesFromNow = 0);
  void release(int fingerId, Vec2 pixels, int framesFromNow = 0);
  void cancel(int fingerId, int framesFromNow = 0);
  void keyDown(std::string key, int framesFromNow = 0);
  void keyUp(std::string key, int framesFromNow = 0);
  // A press in the next frame, `moveFrames` evenly spaced moves in the frames after it (the last
  // at `to`), and a release at `to` in the frame after the last move. Returns the number of frames
  // the gesture spans.
  int drag(int fingerId, Vec2 from, Vec2 to, int moveFrames);
  // A press and a release at one point, in two consecutive frames.
  void tap(int fingerId, Vec2 pixels);

  // Called by Input at each frame start: the events of this frame, in the order they were added.
  void takeFrame(std::vector<PointerEvent>& pointers, std::vector<KeyEvent>& keys);
  bool empty() const { return frames_.empty(); }

 private:
  struct Frame {
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
  };
  Frame& frame(int framesFromNow);
  std::vector<Frame> frames_;  // front is the next frame
};

}  // namespace platform
