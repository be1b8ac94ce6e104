#pragma once
// The rectangle of a user-interface element, laid out in its parent's rectangle.
//
// Anchors (fractions of the parent's rect) mark where the element's corners hang: equal anchors
// pin a point, spread anchors stretch with the parent. The element's size is the anchors' span of
// the parent plus `sizeDelta`. The pivot (fractions of the element's own rect) is the point that
// sits at `anchoredPosition` from the anchor reference (the anchors' point at the pivot's
// fractions), and the point that rotation and scale turn about.
//
// Position, rotation and scale live on the object's transform (local position = the pivot's
// place in the parent's rect, relative to the parent's pivot), so tweens and game code move
// elements with ordinary transform writes; anchoredPosition is the same position seen from the
// anchors. When the parent's rect changes (a new screen size) the layout pass shifts the element
// with its anchors, keeping anchoredPosition.
//
// Units are canvas units below a canvas (see canvas.hpp); world positions are screen pixels.
#include <array>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

class Canvas;

// A rectangle in an element's own units: the lower-left corner and the size.
struct UiRect {
  Vec2 min;   // lower-left corner
  Vec2 size;  // width, height
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

class RectTransform : public Component {
 public:
  RectTransform() = default;

  // ---- Layout values (each setter keeps anchoredPosition)
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 a);
  void setAnchorMax(Vec2 a);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 p);
  void setSizeDelta(Vec2 s) { sizeDelta_ = s; }
  // Stretches over the whole parent (anchors 0..1, no size delta) at the parent's centre.
  void stretchToParent();
  // The lower-left and upper-right corners' offsets from their anchors (canvas units).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsets(Vec2 offsetMin, Vec2 offsetMax);

  // ---- Position
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // Size in own units; a root canvas covers the screen.
  Vec2 size() const;
  void setSize(Vec2 s);  // through sizeDelta, for the current parent size
  // The rect in own units, relative to the pivot.
  UiRect rect() const;

  // ---- Screen (pixels, bottom-left origin)
  // The corners lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> screenCorners() const;
  Vec2 screenCenter() const;
  Vec2 screenToLocal(Vec2 screen) const;  // into own units (relative to the pivot)
  Vec2 localToScreen(Vec2 local) const;
  // False for an element scaled to nothing (a pop-up shrunk away takes no pointers).
  bool containsScreenPoint(Vec2 screen) const;
  // The axis-aligned screen box holding the corners.
  UiRect screenBounds() const;

  // ---- Hierarchy
  RectTransform* parentRect() const;  // the parent's rect transform, if any
  Canvas* canvas() const;             // the nearest canvas at or above this object

  // Layout pass (the UI system runs it top-down each frame): follows the parent's rect.
  void refreshLayout();

  // A new element sits at anchoredPosition (0, 0) unless its builder placed it.
  void onCreated() override;

 private:
  Vec2 parentSize() const;
  Vec2 parentRectMin() const;
  Vec2 anchorReference() const;  // in the parent's units, relative to the parent's pivot
  void keepAnchoredPosition(Vec2 anchored);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  // The anchor reference at the last layout, and the parent it belonged to.
  Vec2 laidOutReference_;
  const void* laidOutParent_ = nullptr;
  bool laidOut_ = false;
};

}  // namespace platform
