/*
 * Describes one unscaled circle; a new radius reaches live fixtures through the base.
 */
#include "platform/physics/circle_collider.hpp"

namespace platform {

void CircleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CircleCollider::buildShapes(ShapeBuilder& out) const { out.addCircle(offset(), radius_); }

}  // namespace platform
