/*
 * Welds the own body to the connected one at their anchors, at the relative angle recorded when
 * the joint was first made.
 */
#include "platform/physics/fixed_joint.hpp"

#include "platform/physics/box2d_access.hpp"

namespace platform {

b2Joint* FixedJoint::createJoint(b2World& world, const Frames& f) {
  b2WeldJointDef def;
  fillDef(def, f);
  def.localAnchorA = toB2(f.connectedAnchor);
  def.localAnchorB = toB2(f.ownAnchor);
  def.referenceAngle = referenceRadians();
  def.stiffness = 0.0f;  // rigid
  def.damping = 0.0f;
  return world.CreateJoint(&def);
}

}  // namespace platform
