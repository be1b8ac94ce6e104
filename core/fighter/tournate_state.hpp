#pragma once
// The spin stun: for a while the fighter's torso and pelvis are spun by a torque impulse each step,
// held in place by a heavy linear drag, with both balance components off. A spin asked for while
// one runs changes nothing, not even its end time. Authored switched off; it switches itself on
// and off with the stun.
#include "core/fighter/switched_off.hpp"
#include "platform/runtime/component.hpp"

namespace platform {
class RigidBody;
}

namespace core {

class Equilibre;

class TournateState : public platform::Component {
 public:
  bool Active = false;                     // a spin stun runs
  platform::RigidBody* Corps1 = nullptr;   // the two bodies that spin
  platform::RigidBody* Corps2 = nullptr;
  Equilibre* Equil1 = nullptr;             // the two balance components
  Equilibre* Equil2 = nullptr;
  float rotSide = 0.0f;                    // spin torque, -500 or +500 (newton-metres)

  static constexpr float kSpinTorque = 500.0f;
  static constexpr float kSpinDrag = 100.0f;  // per second, while spinning

  // Starts a spin stun of `seconds` unless one runs.
  void ActivStun(float seconds);
  // Ends it (delayed call): drag 0, the balance it switched off back on, the component off.
  void RemoveStun();

  void onStep() override;

 private:
  SwitchedOff held_;  // the balance components this spin switched off
};

}  // namespace core
