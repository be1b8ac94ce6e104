#pragma once
// An axis-aligned rectangle of floats: screen pixels (origin top-left, y down) for the screen
// painter and the UI, world units (origin bottom-left, y up) for camera views and bounds.
#include <algorithm>

#include "platform/runtime/math.hpp"

namespace platform {

struct Rect {
  float x = 0.0f;       // left edge
  float y = 0.0f;       // top edge in screen pixels, bottom edge in world units
  float width = 0.0f;
  float height = 0.0f;

  constexpr float left() const { return x; }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y; }  // screen: the smaller y
  constexpr float bottom() const { return y + height; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // True when the two rectangles share any point (touching edges count).
  constexpr bool overlaps(const Rect& o) const {
    return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
  }
  // The common part, empty (zero size) when they do not overlap.
  Rect intersection(const Rect& o) const {
    float l = std::max(x, o.x), t = std::max(y, o.y);
    float r = std::min(x + width, o.x + o.width), b = std::min(y + height, o.y + o.height);
    return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
  }
  // The smallest rectangle holding both points.
  static Rect fromCorners(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }
  // Grows to hold a point.
  void include(Vec2 p) {
    float r = std::max(right(), p.x), b = std::max(bottom(), p.y);
    x = std::min(x, p.x);
    y = std::min(y, p.y);
    width = r - x;
    height = b - y;
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
