#pragma once
// expandT: a blast that grows faster and faster while it is on: each physics step its growth per
// step rises by half of `grow` and its scale grows by that on all three axes. Switched off, it
// goes back to its start scale.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace core {

class expandT : public platform::Component {
 public:
  platform::Vec3 startTaille{};  // the scale at start
  float grow = 0.0f;             // growth acceleration, scale per step per step x 2
  float growStep = 0.0f;         // the current growth per step

  void onStart() override;
  void onStep() override;
  void onDisabled() override;

 private:
  bool started_ = false;  // startTaille holds the start scale
};

}  // namespace core
