#pragma once
// rotationCycle: a swing about the object's own depth axis. A first swing of 75 physics steps in
// a random direction, then swings of 150 steps back and forth, centred on the start angle.
#include "platform/runtime/component.hpp"

namespace core {

class rotationCycle : public platform::Component {
 public:
  float turnSpeed = 0.0f;  // degrees per physics step
  int time = 0;            // steps into the current swing
  int sens = 0;            // the draw that chose the first direction

  static constexpr int kSwingSteps = 150;

  void onStart() override;
  void onStep() override;
};

}  // namespace core
