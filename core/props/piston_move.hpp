#pragma once
// PistonMove: the moving platform's machine driving a rigid body instead of the transform: in
// phase 1 the body's velocity is the object's own x axis times Moove1, in phase 2 times Moove2;
// the pause leaves the velocity as it was (a kinematic rod keeps going until phase 1 sets it).
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
}

namespace core {

class PistonMove : public platform::Component {
 public:
  platform::Ref<platform::RigidBody> rb;  // the body it drives; its own when not set
  float Moove1 = 0.0f;     // speed along the object's own x axis in phase 1, units per second
  int time1Max = 0;        // physics steps of phase 1
  int time1Actual = 0;
  float Moove2 = 0.0f;     // speed in phase 2
  int time2Max = 0;
  int time2Actual = 0;
  int timePauseMax = 0;    // physics steps of the pause
  int timePauseActual = 0;
  int state = 3;           // 1 phase 1, 2 phase 2, 3 pause
  bool preset = false;     // keep the counters and the state as set from outside

  void onCreated() override;
  void onEnabled() override;
  void onStart() override;
  void onStep() override;
};

}  // namespace core
