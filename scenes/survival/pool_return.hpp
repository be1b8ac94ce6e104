#pragma once
// PoolReturn: sends a pooled survival piece (a falling block, a meteor) back to its pool: it
// switches its object off `lifeSeconds` after it was switched on, or as soon as it has fallen
// below `floorY`. Its body's velocity goes with it, so a reused piece falls from rest.
#include "platform/runtime/component.hpp"

namespace scenes::survival {

class PoolReturn : public platform::Component {
 public:
  float lifeSeconds = 10.0f;  // seconds switched on
  float floorY = -30.0f;      // world height below which the piece is gone, metres

  void onEnabled() override;
  void onStep() override;

 private:
  float onSince_ = 0.0f;  // game clock when switched on, seconds
};

}  // namespace scenes::survival
