#pragma once
// The lollipop's hit piece: a trigger on the candy. A weapon part that enters is knocked on with
// the lollipop's velocity v (times powerArme / m for a body heavier than 1 kg, times powerArme x 2m
// for a lighter one); a body part of the first two teams' body layers sends `corps` back at -3 v.
// Its step (carrying contactRb along for 14 steps, then slowing corpAutre's fighter) runs only
// while something switches it on; when it starts it switches `suc` off.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
}

namespace core {
class CharHP;
}

namespace weapons {

class LollipopHit : public platform::Component {
 public:
  platform::RigidBody* rb = nullptr;     // whose velocity it passes on (template; null: the body it sits on)
  platform::RigidBody* corps = nullptr;  // thrown back by a body part (template; may be null)
  float power = 5.0f;
  float powerArme = 5.0f;                // push factor for weapons
  bool touch = false;                    // a weapon has entered
  platform::Ref<core::CharHP> corpAutre;
  platform::RigidBody* contactRb = nullptr;  // carried along while the step runs (template; may be null)
  LollipopHit* suc = nullptr;            // (template; may be null)
  int time = 0;

  static constexpr int kCarrySteps = 14;
  static constexpr float kBodyThrowBack = -3.0f;
  static constexpr float kCarriedSlowdown = 5.0f;

  void onStart() override;
  void onStep() override;
  void onDisabled() override;
  void onTriggerBegin(platform::Collider& other) override;
};

}  // namespace weapons
