#pragma once
// Balance: turns its body back towards upright every physics step unless stunned. The turn rate
// comes from the previous step's angle: -5000 x sin(angle / 2) degrees per second, so a fighter
// leaning 10 degrees is righted at about 436 degrees per second and an upright one is left alone.
#include "platform/runtime/component.hpp"

namespace platform {
class RigidBody;
}

namespace core {

class Equilibre : public platform::Component {
 public:
  platform::RigidBody* rb2D = nullptr;  // its own body, found when it starts
  float revSpeed = 50.0f;               // degrees per second, recomputed every step
  float stun = 0.0f;                    // balance works only below 1
  float rot = 0.0f;                     // z of the rotation quaternion, last step

  static constexpr float kRightingGain = -5000.0f;

  void onStart() override;
  void onStep() override;
};

}  // namespace core
