#pragma once
// A capsule centred on the offset: a box with a half circle at each end (three shapes, one
// collider: contacts and effector forces count once).
#include "platform/physics/collider.hpp"

namespace platform {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider {
 public:
  Vec2 size() const { return size_; }  // full width and height including the round ends, metres
  void setSize(Vec2 size);
  CapsuleDirection direction() const { return direction_; }
  void setDirection(CapsuleDirection direction);

 protected:
  void buildShapes(ShapeBuilder& out) const override;

 private:
  Vec2 size_{0.5f, 1.0f};
  CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace platform
