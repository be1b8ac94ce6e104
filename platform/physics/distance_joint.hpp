#pragma once
// A rigid rod between the two anchors: they keep their distance.
#include "platform/physics/joint.hpp"

namespace platform {

class DistanceJoint : public Joint {
 public:
  float distance() const { return distance_; }  // metres
  void setDistance(float metres);               // also switches the automatic distance off
  // When on, the distance is the anchors' distance when the joint is first made.
  bool autoDistance() const { return autoDistance_; }
  void setAutoDistance(bool on) { autoDistance_ = on; }

 private:
  b2Joint* createJoint(b2World& world, const Frames& frames) override;
  float distance_ = 1.0f;
  bool autoDistance_ = true;
  bool distanceTaken_ = false;
};

}  // namespace platform
