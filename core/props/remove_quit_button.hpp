#pragma once
// removeQuitButton: hides its own object (a quit button) once the object it goes with is no
// longer active in the scene.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class removeQuitButton : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> IndiCQuit;  // the object it goes with

  void onFrame() override;
};

}  // namespace core
