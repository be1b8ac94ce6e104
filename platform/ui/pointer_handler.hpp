#pragma once
// Pointer events of the interface. A component that also derives from PointerHandler gets the
// events of pointers over its object or its children: the UI system finds the topmost graphic
// under the pointer and walks up from it to the first handler of each kind.
//   press:  onPointerDown on the first handler of Down (or Click) at or above the hit;
//   drag:   after the pointer moved kDragThresholdPixels, onBeginDrag / onDrag on the first
//           handler of Drag (a drag that is not the press's own handler cancels the click);
//   end:    onPointerUp on the pressed handler, onPointerClick when the pointer is released
//           over it and no other handler took the drag, then onEndDrag on a dragging handler.
#include <cstdint>

#include "platform/runtime/math.hpp"

namespace platform {

class SceneObject;

namespace pointer_events {
inline constexpr uint32_t kDown = 1;    // onPointerDown and onPointerUp
inline constexpr uint32_t kClick = 2;   // onPointerClick
inline constexpr uint32_t kDrag = 4;    // onBeginDrag, onDrag, onEndDrag
}  // namespace pointer_events

struct PointerEventData {
  int fingerId = 0;
  Vec2 position;       // pixels, bottom-left origin
  Vec2 pressPosition;  // where the pointer went down
  Vec2 delta;          // pixels since the previous event of this pointer
  SceneObject* hit = nullptr;  // the object of the topmost graphic under the pointer (or null)
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Which of the pointer_events kinds this handler takes.
  virtual uint32_t pointerEvents() const = 0;
  // True: a drag starts at the first move, without the threshold (sliders, sticks).
  virtual bool dragsWithoutThreshold() const { return false; }
  virtual void onPointerDown(const PointerEventData&) {}
  virtual void onPointerUp(const PointerEventData&) {}
  virtual void onPointerClick(const PointerEventData&) {}
  virtual void onBeginDrag(const PointerEventData&) {}
  virtual void onDrag(const PointerEventData&) {}
  virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace platform
