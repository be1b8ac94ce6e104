#pragma once
// camMapEdi: the editor camera during test play. It follows the test fighter and closes in on it
// until the view is 20 units high or just below; the size it reached carries into later tests.
#include "platform/runtime/component.hpp"

namespace platform {
class Camera;
class Transform;
}  // namespace platform

namespace editor {

class camMapEdi : public platform::Component {
 public:
  platform::Transform* player = nullptr;  // the fighter part followed (the scene's test fighter)
  platform::Camera* cam = nullptr;        // the editor camera (same object)
  float xpos = 0.0f;                      // this frame's offset to player, units
  float ypos = 0.0f;
  float tailleCamera = 0.0f;              // the size imposed, half the view height in units
  float speed = 2.0f;                     // follow gain per second

  void onEnabled() override;
  void onFrame() override;

 private:
  bool sized_ = false;  // tailleCamera has been taken from the camera
};

}  // namespace editor
