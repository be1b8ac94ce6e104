#pragma once
// One link of the whip's chain, held to the point it hangs from without a physics joint:
//   - beyond its leash (squared distance above minDist) it is pulled back towards posAttach at
//     minDist x speedRat x step length per metre, plus a snap of `force` along the previous link's
//     down axis (dirPrev) unless contacts suppress it;
//   - well inside it (more than 0.5 below minDist, squared) it moves with the previous link;
//   - in between it is left to the physics;
// and each step it is turned to point away from posAttach. Every solid contact suppresses the
// snap for 10 more steps.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class RigidBody;
class Transform;
}  // namespace platform

namespace weapons {

class newHingeJoint : public platform::Component {
 public:
  platform::Transform* posAttach = nullptr;  // the point this link hangs from (template)
  platform::RigidBody* prevRb = nullptr;     // the link (or handle) before this one (template)
  platform::RigidBody* rb = nullptr;         // this link (template)
  float minDist = 0.0f;                      // the squared length of the leash, m^2 (template)
  float speedRat = 0.0f;                     // pull-back gain (template)
  platform::Transform* b = nullptr;          // a marker placed beside prevRb each step (template; may be null)
  float force = 0.0f;                        // the snap, m/s (template)
  platform::Vec2 dirPrev{};                  // prevRb's down axis, this step
  int timeCol = 0;                           // steps of suppressed snap left

  static constexpr float kFreeBand = 0.5f;   // squared metres inside the leash left to the physics
  static constexpr int kContactSuppress = 10;

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
