/*
 * Describes one unscaled box; a new size reaches live fixtures through the base.
 */
#include "platform/physics/box_collider.hpp"

namespace platform {

void BoxCollider::setSize(Vec2 size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::buildShapes(ShapeBuilder& out) const { out.addBox(offset(), size_); }

}  // namespace platform
