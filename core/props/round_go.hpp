#pragma once
// roundGo: a wheel that waits 150 physics steps and then turns by turnSpeed degrees every step,
// one way or the other as drawn when it starts (the other way for half of the draws).
#include "platform/runtime/component.hpp"

namespace core {

class roundGo : public platform::Component {
 public:
  float turnSpeed = 0.0f;  // degrees per physics step
  int time = 0;            // physics steps since start
  int sens = 0;            // the draw (-5 to 4) that chose the direction: above 0 turns the other way

  static constexpr int kWaitSteps = 150;

  void onStart() override;
  void onStep() override;
};

}  // namespace core
