#pragma once
// ScreenHitArea: a world collider kept over a canvas element, for the menu's hit tests that turn
// a touch into a world point with the main camera and take the collider found there (the rules
// panel's toggles). It sits on the element, so it follows the element's panel: the collider's
// object is on while the element is active in the scene and off otherwise, and it is placed over
// the element's screen rectangle after every frame (screens of any size).
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace scenes::menu {

class ScreenHitArea : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> area;  // top-level object with a 1 x 1 box collider, named for the test

  void onEnabled() override;
  void onDisabled() override;
  void onLateFrame() override;

 private:
  void place();
};

}  // namespace scenes::menu
