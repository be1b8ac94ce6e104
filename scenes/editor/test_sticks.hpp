#pragma once
// The sticks of a test play: only the one the test fighter reads is shown, so that a lone stick
// answers to both sets of keys and a finger or a key never moves a stick that steers nothing.
#include "platform/input/joystick.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace scenes::editor_scene {

class TestSticks : public platform::Component {
 public:
  platform::Ref<platform::Joystick> left;
  platform::Ref<platform::Joystick> right;

  void onEnabled() override;
};

}  // namespace scenes::editor_scene
