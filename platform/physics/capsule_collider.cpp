/*
 * Describes one unscaled capsule to the base; direction picks which size component is the length,
 * so changing either refreshes the shapes.
 */
#include "platform/physics/capsule_collider.hpp"

namespace platform {

void CapsuleCollider::setSize(Vec2 size) {
  size_ = size;
  shapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
  direction_ = direction;
  shapeChanged();
}

void CapsuleCollider::buildShapes(ShapeBuilder& out) const {
  out.addCapsule(offset(), size_, direction_ == CapsuleDirection::Vertical);
}

}  // namespace platform
