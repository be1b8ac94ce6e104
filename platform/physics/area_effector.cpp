/*
 * Yields the same force wherever the body is, its direction turning with the effector.
 */
#include "platform/physics/area_effector.hpp"

#include "platform/runtime/transform.hpp"

namespace platform {

Vec2 AreaEffector::forceAt(Vec2) const {
  return Vec2{1.0f, 0.0f}.rotated(forceAngle_ + transform().rotation()) * forceMagnitude();
}

}  // namespace platform
