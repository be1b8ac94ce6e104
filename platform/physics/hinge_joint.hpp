#pragma once
// A hinge: the own body turns about the anchor relative to the connected body, with optional
// angle limits and a motor. Angles in degrees, relative to the pose the joint was first made in.
#include "platform/physics/joint.hpp"

namespace platform {

class HingeJoint : public Joint {
 public:
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  float lowerLimit() const { return lower_; }  // degrees
  float upperLimit() const { return upper_; }  // degrees
  void setLimits(float lowerDegrees, float upperDegrees);

  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  float motorSpeed() const { return motorSpeed_; }        // degrees per second
  void setMotorSpeed(float degreesPerSecond);
  float maxMotorTorque() const { return maxMotorTorque_; }  // newton-metres
  void setMaxMotorTorque(float torque);

  float jointAngle() const;  // degrees, live: own body's turn relative to the connected body
  float jointSpeed() const;  // degrees per second

 private:
  b2Joint* createJoint(b2World& world, const Frames& frames) override;

  bool useLimits_ = false;
  float lower_ = 0.0f, upper_ = 0.0f;
  bool useMotor_ = false;
  float motorSpeed_ = 0.0f;
  float maxMotorTorque_ = 10000.0f;
};

}  // namespace platform
