#pragma once
// A leg: the two legs swing against each other in a two-state gait, and each leg sets the angle
// limits of its foot's joint from the steering (toes forward in the walking direction).
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {

class PlayerDirection;

class Jambe : public platform::Component {
 public:
  platform::SceneObject* jambe2 = nullptr;  // the other leg
  platform::RigidBody* rb = nullptr;        // this leg
  Jambe* otherLeg = nullptr;                // found when it starts
  float anglejambe = 0.0f;                  // leg joint angle at the start of the step
  float direction = 1.0f;                   // swing sense, -1 or +1
  int state = 1;                            // gait state, 1 or 2
  int time = 0;                             // steps in the current state
  PlayerDirection* BrasMove = nullptr;      // the fighter
  float revSpeed = 200.0f;                  // swing speed, degrees per second
  platform::SceneObject* pied = nullptr;    // the foot, whose joint limits this leg sets
  platform::Vec2 WeaponMoove{};             // a push a weapon may give the gait

  void onStart() override;
  void onStep() override;
};

}  // namespace core
