#pragma once
// Lets a scene push the bot brain into its short avoiding state: OnAvoidDanger steers the brain's
// fighter along the given vector and starts the avoiding state, once kLaunchDelay has passed since
// this component started. Scene controls call it; nothing in the code does.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace core {

class AiDirection;

class AiManaj : public platform::Component {
 public:
  platform::Ref<AiDirection> playerJaune;  // the brain it steers (scene)
  bool launch = false;                     // false until kLaunchDelay after start

  static constexpr float kLaunchDelay = 0.5f;  // seconds

  void onStart() override;
  void launcht() { launch = true; }
  void OnAvoidDanger(platform::Vec2 away);
};

}  // namespace core
