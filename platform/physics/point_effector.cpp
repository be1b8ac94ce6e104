/*
 * Scales the unit direction from effector to body by the magnitude; distance plays no part.
 */
#include "platform/physics/point_effector.hpp"

#include "platform/runtime/transform.hpp"

namespace platform {

Vec2 PointEffector::forceAt(Vec2 centre) const {
  return (centre - transform().position().xy()).normalized() * forceMagnitude();
}

}  // namespace platform
