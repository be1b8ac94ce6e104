#pragma once
// On the battle axe's gust: from its switching on, the area effector's force magnitude falls by
// 1/7 N a step from 0, a pull that grows for as long as the gust stays.
#include "platform/runtime/component.hpp"

namespace platform {
class AreaEffector;
}

namespace weapons {

class windEffect : public platform::Component {
 public:
  float windPower = 0.0f;
  platform::AreaEffector* ae = nullptr;  // (template)

  static constexpr float kDivisor = -7.0f;

  void onEnabled() override;
  void onStep() override;
};

}  // namespace weapons
