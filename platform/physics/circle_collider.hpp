#pragma once
// A circle centred on the offset; under a non-uniform scale its radius follows the larger axis.
#include "platform/physics/collider.hpp"

namespace platform {

class CircleCollider : public Collider {
 public:
  float radius() const { return radius_; }  // metres before scale
  void setRadius(float radius);

 protected:
  void buildShapes(ShapeBuilder& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
