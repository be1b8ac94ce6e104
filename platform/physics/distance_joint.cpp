/*
 * Builds a Box2D distance joint with equal minimum and maximum lengths, so the rod neither
 * stretches nor shortens.
 */
#include "platform/physics/distance_joint.hpp"

#include <algorithm>

#include "platform/physics/box2d_access.hpp"

namespace platform {

b2Joint* DistanceJoint::createJoint(b2World& world, const Frames& f) {
  // Measured at the first build only, so rebuilds keep the length: anchors first at (0,0) and
  // (3,4) give 5 from then on.
  if (autoDistance_ && !distanceTaken_) distance_ = (f.ownWorld - f.connectedWorld).length();
  distanceTaken_ = true;
  b2DistanceJointDef def;
  fillDef(def, f);
  def.localAnchorA = toB2(f.connectedAnchor);
  def.localAnchorB = toB2(f.ownAnchor);
  float length = std::max(distance_, b2_linearSlop);
  def.length = def.minLength = def.maxLength = length;
  return world.CreateJoint(&def);
}

void DistanceJoint::setDistance(float metres) {
  distance_ = std::max(metres, 0.0f);
  autoDistance_ = false;
  distanceTaken_ = true;
  rebuild();
}

}  // namespace platform
