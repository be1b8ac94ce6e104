#pragma once
// A cage dropped on the point where a shot lands. The point waits with `script` switched off (a
// second PrisonPoint on the template that only marks the fall: while it is off no landing is
// looked for); when anything enters its trigger, the cage (detached at
// the start, reused) falls from kDropHeight above the point at kDropSpeed on its owner's weapon
// layer, and the point holds still (static). Once the cage is less than kLandedHeight above the
// point it has landed: the point switches off and moves again, the cage turns solid ink for every
// fighter and stays where it is.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
}

namespace weapons {

class PrisonPoint : public platform::Component {
 public:
  platform::RigidBody* rb = nullptr;          // own body: the target point (template)
  platform::Ref<platform::RigidBody> Cage;    // the cage (template; detached at the start)
  PrisonPoint* script = nullptr;              // on while a cage falls (template)

  static constexpr float kDropHeight = 20.0f;   // metres above the point
  static constexpr float kDropSpeed = 8.0f;     // metres per second, downwards
  static constexpr float kLandedHeight = 2.0f;  // metres above the point

  void onStart() override;
  void onStep() override;
  void onTriggerBegin(platform::Collider& other) override;
};

}  // namespace weapons
