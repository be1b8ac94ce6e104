#pragma once
// Lifts a freshly placed object out of the ground: for its first kLiftSteps steps after it starts,
// every step in which ground stays in its trigger area moves the object up by kLiftPerStep
// (outright, not by physics). The count runs once per object, so a reused copy no longer lifts.
// The trigger must be a carried one to notice static ground.
#include "platform/runtime/component.hpp"

namespace weapons {

class PropulseurPosition : public platform::Component {
 public:
  int time = 0;  // steps of ground correction left

  static constexpr int kLiftSteps = 200;
  static constexpr int kCountFloor = -3;       // the count stops once below this (at -4)
  static constexpr float kLiftPerStep = 0.5f;  // metres, world up

  void onStart() override;
  void onStep() override;
  void onTriggerStay(platform::Collider& other) override;
};

}  // namespace weapons
