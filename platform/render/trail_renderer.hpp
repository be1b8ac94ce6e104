#pragma once
// A fading ribbon behind a moving object. Each frame (scaled frame time) the object's position is
// kept as a new point when it has moved `minVertexDistance`; points older than `time` seconds go.
// The ribbon runs from the object (startWidth, startColor) to the oldest point (endWidth,
// endColor); an endColor with alpha 0 fades it out.
#include <vector>

#include "platform/render/renderable.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

class TrailRenderer : public SimulatedRenderable {
 public:
  float time = 0.5f;                          // seconds a point lives
  float startWidth = 0.2f;                    // world units at the object
  float endWidth = 0.0f;                      // world units at the tail
  Color startColor{1.0f, 1.0f, 1.0f, 1.0f};   // at the object
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};     // at the tail
  float minVertexDistance = 0.1f;             // world units between kept points
  bool emitting = true;                       // off: no new points (the old ones still fade)

  void clear();                       // drops every point
  int pointCount() const { return static_cast<int>(points_.size()); }
  Vec2 point(int index) const { return points_.at(static_cast<size_t>(index)).position; }  // oldest first

  void simulate(float seconds) override;
  bool simulates() const override { return true; }
  bool worldBounds(Rect& bounds) const override;
  void draw(const Camera& camera, ScreenPainter& painter) override;
  void onDisabled() override { clear(); }

 private:
  struct Point {
    Vec2 position;
    float age = 0.0f;
  };
  std::vector<Point> points_;  // oldest first
  std::vector<Vec2> screen_;
  std::vector<float> widths_;
  std::vector<Color> colors_;
};

}  // namespace platform
