#pragma once
// makeview: a pulsing menu control. Each physics step its scale swings between 1.1 times and
// 1 / 1.1 times its scale at start, by 1/150 of that scale per step; the flattened variant keeps
// its height at half the width plus 0.1. The scale shown lags the value by one step.
#include "platform/runtime/component.hpp"

namespace menus {

class makeview : public platform::Component {
 public:
  float taille = 0.0f;        // current scale
  float normaltaille = 0.0f;  // the scale at start
  float Maxtaille = 0.0f, Mintaille = 0.0f;
  bool grow = true;           // growing now
  bool newButtonGrwo = false; // flattened variant

  void onStart() override;
  void onStep() override;
};

}  // namespace menus
