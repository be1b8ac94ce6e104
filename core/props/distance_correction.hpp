#pragma once
// DistanceCorrection: keeps a reused object's pose: it records where it stands each time it is
// switched on and goes back there (on the z = 0 plane) each time it is switched off.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace core {

class DistanceCorrection : public platform::Component {
 public:
  platform::Vec2 InitPosition;  // world position recorded, metres
  float InitRotation = 0.0f;    // world rotation recorded, degrees

  void onEnabled() override;
  void onStart() override;
  void onDisabled() override;

 private:
  void record();
};

}  // namespace core
