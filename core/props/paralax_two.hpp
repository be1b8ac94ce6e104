#pragma once
// ParalaxTwo: a background layer that follows the camera sideways each frame, by the camera's x
// motion since the last frame times Speed times the frame time; it never moves vertically.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class LineRenderer;
class SceneObject;
}  // namespace platform

namespace core {

class ParalaxTwo : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Camera;        // the camera object, found by name at start
  platform::Ref<platform::LineRenderer> Background;   // the sky line (not read)
  platform::Vec2 ActualCamPos;                        // camera position now
  platform::Vec2 PastCamPos;                          // camera position at the previous update
  float Speed = 0.0f;                                 // share of the camera's motion (per second)
  bool AdaptColor = false;                            // not read

  void onStart() override;
  void onFrame() override;
};

}  // namespace core
