#pragma once
// ParamGDPR: the consent pop-up's show and hide, the menu's one pop-up pattern (menu_popup) with a
// full size of 67.2: the window's content is drawn at 1 / 67.2 so that full size is canvas size.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace menus {

class ParamGDPR : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> gdprMenu;       // the window
  platform::Ref<platform::SceneObject> gdprBackImage;  // its backdrop
  platform::Ref<platform::SceneObject> gdprSecurity;   // off while the pop-up shows

  void ShowGDPRMenu();
  void HideGDPRMenu();
};

}  // namespace menus
