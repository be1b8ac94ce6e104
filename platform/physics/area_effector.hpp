#pragma once
// Pushes bodies along one direction: the force angle in the effector's own frame; a negative
// magnitude pushes the other way.
#include "platform/physics/effector.hpp"

namespace platform {

class AreaEffector : public Effector {
 public:
  float forceAngle() const { return forceAngle_; }  // degrees, from the object's own x axis
  void setForceAngle(float degrees) { forceAngle_ = degrees; }

 protected:
  Vec2 forceAt(Vec2 centre) const override;

 private:
  float forceAngle_ = 0.0f;
};

}  // namespace platform
