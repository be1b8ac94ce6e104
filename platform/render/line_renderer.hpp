#pragma once
// A line strip through points, with a width that goes from `startWidth` at the first point to
// `endWidth` at the last, and a colour from `startColor` to `endColor` (blended along the length).
// Points are world positions, or local to the object when `useWorldSpace` is off.
#include <vector>

#include "platform/render/renderable.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

class LineRenderer : public Renderable {
 public:
  bool useWorldSpace = true;                  // points in world units; else local to the object
  float startWidth = 0.1f;                    // world units at the first point
  float endWidth = 0.1f;                      // world units at the last point
  Color startColor{1.0f, 1.0f, 1.0f, 1.0f};   // at the first point
  Color endColor{1.0f, 1.0f, 1.0f, 1.0f};     // at the last point
  bool loop = false;                          // joins the last point back to the first

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int count);           // new points start at the origin
  void setPosition(int index, Vec3 position); // ignored out of range
  Vec3 getPosition(int index) const;          // the origin out of range
  void setPositions(std::vector<Vec3> positions);
  const std::vector<Vec3>& positions() const { return positions_; }
  void setWidth(float width) { startWidth = endWidth = width; }
  void setColors(Color start, Color end) { startColor = start; endColor = end; }

  bool worldBounds(Rect& bounds) const override;
  void draw(const Camera& camera, ScreenPainter& painter) override;

 private:
  Vec2 worldPoint(int index) const;
  std::vector<Vec3> positions_;
  std::vector<Vec2> screen_;
  std::vector<float> widths_;
  std::vector<Color> colors_;
};

}  // namespace platform
