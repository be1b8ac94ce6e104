/*
 * Makes a Box2D revolute joint from the stored settings and passes later changes to the live joint
 * without a rebuild. Each setter stores its value first, so a change made while no joint exists
 * takes effect at the next build. Degrees are stored here and converted to radians at the Box2D
 * calls.
 */
#include "platform/physics/hinge_joint.hpp"

#include <algorithm>

#include "platform/physics/box2d_access.hpp"
#include "platform/physics/rigid_body.hpp"

namespace platform {

namespace {
// The unchecked cast holds because joint_ is only set to what createJoint returns.
b2RevoluteJoint* revoluteOf(b2Joint* joint) { return static_cast<b2RevoluteJoint*>(joint); }
}  // namespace

b2Joint* HingeJoint::createJoint(b2World& world, const Frames& f) {
  b2RevoluteJointDef def;
  fillDef(def, f);
  def.localAnchorA = toB2(f.connectedAnchor);
  def.localAnchorB = toB2(f.ownAnchor);
  def.referenceAngle = referenceRadians();
  def.enableLimit = useLimits_;
  def.lowerAngle = std::min(lower_, upper_) * kDegToRad;  // Box2D asserts on lower > upper
  def.upperAngle = std::max(lower_, upper_) * kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motorSpeed_ * kDegToRad;
  def.maxMotorTorque = maxMotorTorque_;
  return world.CreateJoint(&def);
}

void HingeJoint::setUseLimits(bool on) {
  useLimits_ = on;
  if (joint_) revoluteOf(joint_)->EnableLimit(on);
}

void HingeJoint::setLimits(float lowerDegrees, float upperDegrees) {
  lower_ = lowerDegrees;
  upper_ = upperDegrees;
  // Sorted for Box2D only: limits 30 and -10 are passed as -10 to 30, while the getters still
  // return them as given.
  if (joint_) revoluteOf(joint_)->SetLimits(std::min(lower_, upper_) * kDegToRad, std::max(lower_, upper_) * kDegToRad);
}

void HingeJoint::setUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) revoluteOf(joint_)->EnableMotor(on);
}

void HingeJoint::setMotorSpeed(float degreesPerSecond) {
  motorSpeed_ = degreesPerSecond;
  if (joint_) revoluteOf(joint_)->SetMotorSpeed(degreesPerSecond * kDegToRad);
}

void HingeJoint::setMaxMotorTorque(float torque) {
  maxMotorTorque_ = std::max(torque, 0.0f);
  if (joint_) revoluteOf(joint_)->SetMaxMotorTorque(maxMotorTorque_);
}

// Without a joint, the angle comes from the bodies' rotations, less the same reference angle.
float HingeJoint::jointAngle() const {
  return (joint_ ? revoluteOf(joint_)->GetJointAngle() : relativeAngle()) * kRadToDeg;
}

float HingeJoint::jointSpeed() const { return joint_ ? revoluteOf(joint_)->GetJointSpeed() * kRadToDeg : 0.0f; }

}  // namespace platform
