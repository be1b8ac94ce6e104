#pragma once
// explosion: the growing blast of a bomb. After its delay it is scaled to `taille` on every axis
// each physics step, `taille` growing by 1 a step.
#include "platform/runtime/component.hpp"

namespace core {

class explosion : public platform::Component {
 public:
  bool STOP = false;       // not read
  int timeToReset = 1;     // steps of delay before it grows (1: none)
  int timeToActivate = 0;  // counts down each step, not read
  float taille = 0.0f;     // the current scale

  void onStep() override;
};

}  // namespace core
