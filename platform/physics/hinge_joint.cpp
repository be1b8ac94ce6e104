#include "platform/physics/hinge_joint.hpp"

#include <algorithm>

#include "platform/physics/rigid_body.hpp"

namespace platform {

b2Joint* HingeJoint::createJoint(b2World& world, const Frames& f) {
  b2RevoluteJointDef def;
  fillDef(def, f);
  def.localAnchorA = f.connectedAnchor;
  def.localAnchorB = f.ownAnchor;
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
  if (joint_) revolute()->EnableLimit(on);
}

void HingeJoint::setLimits(float lowerDegrees, float upperDegrees) {
  lower_ = lowerDegrees;
  upper_ = upperDegrees;
  if (joint_) revolute()->SetLimits(std::min(lower_, upper_) * kDegToRad, std::max(lower_, upper_) * kDegToRad);
}

void HingeJoint::setUseMotor(bool on) {
  useMotor_ = on;
  if (joint_) revolute()->EnableMotor(on);
}

void HingeJoint::setMotorSpeed(float degreesPerSecond) {
  motorSpeed_ = degreesPerSecond;
  if (joint_) revolute()->SetMotorSpeed(degreesPerSecond * kDegToRad);
}

void HingeJoint::setMaxMotorTorque(float torque) {
  maxMotorTorque_ = std::max(torque, 0.0f);
  if (joint_) revolute()->SetMaxMotorTorque(maxMotorTorque_);
}

float HingeJoint::jointAngle() const {
  return (joint_ ? revolute()->GetJointAngle() : relativeAngle()) * kRadToDeg;
}

float HingeJoint::jointSpeed() const { return joint_ ? revolute()->GetJointSpeed() * kRadToDeg : 0.0f; }

}  // namespace platform
