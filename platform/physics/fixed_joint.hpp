#pragma once
// A rigid weld: the own body keeps its pose relative to the connected body.
#include "platform/physics/joint.hpp"

namespace platform {

class FixedJoint : public Joint {
 private:
  b2Joint* createJoint(b2World& world, const Frames& frames) override;
};

}  // namespace platform
