#pragma once
// Touches and the raw pointer events they are made from. Positions are screen pixels with the
// origin at the bottom-left corner and y up, the convention the game's screen-point formulas use.
#include <string>

#include "platform/runtime/math.hpp"

namespace platform {

// Phase of a touch in the current frame. A touch is Began in its first frame, then Moved or
// Stationary, and Ended or Cancelled in its last; it is gone the frame after.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;          // the mouse is finger 0, touch-screen fingers 1 and up
  Vec2 position;             // pixels, bottom-left origin
  Vec2 deltaPosition;        // pixels moved since the previous frame
  Vec2 startPosition;        // pixels where the finger went down
  TouchPhase phase = TouchPhase::Began;
  bool ending() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// What a back end (window, script) reports, in order, between two frames.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  int fingerId = 0;
  Vec2 position;  // pixels, bottom-left origin
};

struct KeyEvent {
  std::string key;  // SDL key name: "W", "Left", "Space", ...
  bool down = true;
};

}  // namespace platform
