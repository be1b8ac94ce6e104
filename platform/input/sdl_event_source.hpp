#pragma once
// The window back end of the input: reads SDL's event queue and turns the mouse, touch-screen
// fingers and keys into the engine's pointer and key events. The mouse is finger 0; touch-screen
// fingers get the smallest free id from 1 up. Positions become bottom-left-origin pixels.
//
// This is the one place that drains SDL's queue, so it also notes quit requests and window size
// changes for the rest of the engine.
#include <cstdint>
#include <vector>

#include "platform/input/touch.hpp"

namespace platform {

class SdlEventSource {
 public:
  // True when SDL's video is up (a window back end is running): only then is there a queue.
  static bool available();
  // Drains the queue. `screenSize` (pixels) is used to turn touch-screen fractions into pixels and
  // updated on a window resize.
  void poll(std::vector<PointerEvent>& pointers, std::vector<KeyEvent>& keys, Vec2& screenSize);
  bool quitRequested() const { return quitRequested_; }

 private:
  int fingerIdFor(int64_t sdlFinger, bool create);
  void releaseFinger(int64_t sdlFinger);

  struct FingerSlot {
    int64_t sdlFinger;
    int id;
  };
  std::vector<FingerSlot> fingers_;
  bool mouseDown_ = false;
  bool quitRequested_ = false;
};

}  // namespace platform
