#pragma once
// Parralax: a background layer that moves against the camera each physics step, by the camera's
// motion since the last step times Speed times the step length; 0.04 s after it starts it may
// take the sky's top colour.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class LineRenderer;
class SceneObject;
}  // namespace platform

namespace core {

class Parralax : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Camera;        // the camera object, found by name at start
  platform::Ref<platform::LineRenderer> Background;   // the sky line (start colour: the sky's top)
  platform::Vec2 ActualCamPos;                        // camera position now
  platform::Vec2 PastCamPos;                          // camera position at the previous update
  float Speed = 0.0f;                                 // share of the camera's motion (per second)
  bool AdaptColor = false;                            // take the sky's top colour

  static constexpr float kColorDelay = 0.04f;  // seconds after start

  void onStart() override;
  void onStep() override;
  void AdaptSkyColor();
};

}  // namespace core
