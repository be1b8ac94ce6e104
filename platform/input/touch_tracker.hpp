#pragma once
// Turns the pointer events that arrive between two frames into the frame's touches with phases.
//
// A touch changes phase at most once a frame, so that every phase is seen by code that polls once
// a frame: a press and a release that arrive in the same frame give Began in this frame and Ended
// in the next. Events that cannot be shown this frame wait, in order, for the next one. Moves merge
// (the touch shows the last position), and a release after a move in the same frame ends the touch
// at the release position.
#include <vector>

#include "platform/input/touch.hpp"

namespace platform {

class TouchTracker {
 public:
  // Starts a frame: drops the touches that ended last frame, then applies the waiting events and
  // `events`, in order. Touches without news are Stationary.
  void beginFrame(const std::vector<PointerEvent>& events);
  // The current touches, in the order their fingers went down.
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* find(int fingerId) const;
  // Events held back for the next frame.
  bool hasWaitingEvents() const { return !waiting_.empty(); }

 private:
  // Applies one event; false when it must wait for the next frame.
  bool apply(const PointerEvent& e);
  Touch* findMutable(int fingerId);

  std::vector<Touch> touches_;
  std::vector<PointerEvent> waiting_;
  std::vector<int> held_;     // fingers with an event waiting (their later events wait too)
};

}  // namespace platform
