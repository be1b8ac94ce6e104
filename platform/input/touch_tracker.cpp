/*
 * Keeps the list of live touches and advances it one frame per beginFrame call: last frame's
 * endings go, the survivors are reset, then events are applied one by one. An event that apply
 * refuses is put on a waiting list, which is replayed ahead of the next frame's events.
 */
#include "platform/input/touch_tracker.hpp"

#include <algorithm>

namespace platform {

namespace {
bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

const Touch* TouchTracker::find(int fingerId) const {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

Touch* TouchTracker::findMutable(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void TouchTracker::beginFrame(const std::vector<PointerEvent>& events) {
  std::erase_if(touches_, [](const Touch& t) { return t.ending(); });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  held_.clear();

  std::vector<PointerEvent> pending;
  // Emptied before the loop, which refills waiting_ while it reads pending.
  pending.swap(waiting_);
  pending.insert(pending.end(), events.begin(), events.end());
  for (const PointerEvent& e : pending) {
    // Down, Up, Down of one finger in a single frame takes three frames: Began now, Ended in the
    // next, Began again in the third. Holding the finger's later events keeps them from overtaking
    // the one that waits.
    if (contains(held_, e.fingerId) || !apply(e)) {
      waiting_.push_back(e);
      if (!contains(held_, e.fingerId)) held_.push_back(e.fingerId);
    }
  }
}

bool TouchTracker::apply(const PointerEvent& e) {
  Touch* t = findMutable(e.fingerId);
  using Kind = PointerEvent::Kind;
  switch (e.kind) {
    case Kind::Down:
      if (t && !t->ending()) return true;  // a repeated press of a held finger changes nothing
      if (t) return false;                 // pressed again in the frame it ended: next frame
      touches_.push_back({e.fingerId, e.position, {}, e.position, TouchPhase::Began});
      return true;
    case Kind::Move:
      if (!t) return true;  // a hovering mouse: no touch
      if (t->phase == TouchPhase::Began || t->ending()) return false;
      // Deltas add up over a frame: moves from x 10 to 14 to 20 leave a delta of 10.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      t->phase = TouchPhase::Moved;
      return true;
    case Kind::Up:
    case Kind::Cancel:
      if (!t) return true;
      if (t->phase == TouchPhase::Began || t->ending()) return false;
      if (e.kind == Kind::Up) {  // a cancel keeps the last known position
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
      return true;
  }
  return true;
}

}  // namespace platform
