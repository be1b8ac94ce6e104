#pragma once
// A polygon given by its outline in the object's own frame (plus the offset). A convex outline of
// up to eight points is one shape; any other simple outline is cut into triangles (several shapes,
// one collider).
#include <vector>

#include "platform/physics/collider.hpp"

namespace platform {

class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& points() const { return points_; }  // metres before scale, either winding
  void setPoints(std::vector<Vec2> points);

 protected:
  void buildShapes(ShapeBuilder& out) const override;

 private:
  std::vector<Vec2> points_;
  mutable std::vector<Vec2> scratch_;
  mutable std::vector<int> ring_;
};

}  // namespace platform
