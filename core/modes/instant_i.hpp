#pragma once
// InstantI: puts a survival enemy's part back in its first pose each time the part is switched
// off (the enemy is hidden after a revival), and gives the part its team layer (red weapon or
// body) each time it is switched on.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace core {

class InstantI : public platform::Component {
 public:
  platform::Vec3 InitPose{};  // local position recorded at the first start
  float InitRot = 0.0f;       // world rotation recorded at the first start, degrees
  bool FirstApp = false;      // the pose was recorded
  bool weapon = false;        // the part is a weapon part

  void onEnabled() override;
  void onStart() override;
  void onDisabled() override;
};

}  // namespace core
