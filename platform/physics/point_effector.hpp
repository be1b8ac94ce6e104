#pragma once
// Pushes bodies away from the effector's position (a positive magnitude) or pulls them towards it
// (negative).
#include "platform/physics/effector.hpp"

namespace platform {

class PointEffector : public Effector {
 protected:
  Vec2 forceAt(Vec2 centre) const override;
};

}  // namespace platform
