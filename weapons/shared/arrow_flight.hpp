#pragma once
// The flight of an arrow or a bolt (the bow, the crossbow): it points along its flight, and goes
// back to its pool (switches its object off) on the first solid contact or after `lifeSteps`. The
// switch-off waits for the next step so that its hit component still sees the contact that ends it.
#include "platform/runtime/component.hpp"

namespace platform {
class RigidBody;
}

namespace weapons {

class ArrowFlight : public platform::Component {
 public:
  platform::RigidBody* body = nullptr;  // the arrow's body (template)
  int lifeSteps = 0;                    // physics steps in flight before it goes (template)

  void onEnabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

  int stepsLeft() const { return left_; }
  bool struck() const { return struck_; }

 private:
  int left_ = 0;
  bool struck_ = false;
};

}  // namespace weapons
