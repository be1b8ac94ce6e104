#pragma once
// A rectangle centred on the offset.
#include "platform/physics/collider.hpp"

namespace platform {

class BoxCollider : public Collider {
 public:
  Vec2 size() const { return size_; }  // full width and height, metres before scale
  void setSize(Vec2 size);

 protected:
  void buildShapes(ShapeBuilder& out) const override;

 private:
  Vec2 size_{1.0f, 1.0f};
};

}  // namespace platform
