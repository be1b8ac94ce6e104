#pragma once
// MovibleObject: a platform that shuttles: it moves by Moove1 for time1Max steps, by Moove2 for
// time2Max steps, rests timePauseMax steps, and again. It moves its object's transform (not a
// rigid body), so bodies standing on it are pushed by contact only. User map tiles set the
// counters and the state themselves and keep them with `preset`.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace core {

class MovibleObject : public platform::Component {
 public:
  platform::Vec2 Moove1;   // motion of phase 1, units per second in the object's own axes
  int time1Max = 0;        // physics steps of phase 1
  int time1Actual = 0;     // steps left
  platform::Vec2 Moove2;   // motion of phase 2, units per second
  int time2Max = 0;        // physics steps of phase 2
  int time2Actual = 0;     // steps left
  int timePauseMax = 0;    // physics steps of the pause
  int timePauseActual = 0; // steps left
  int state = 3;           // 1 phase 1, 2 phase 2, 3 pause
  bool preset = false;     // keep the counters and the state as set from outside

  void onEnabled() override;
  void onStart() override;
  void onStep() override;
};

}  // namespace core
