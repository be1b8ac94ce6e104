#pragma once
// quitMenuTweening: the quit pop-up's show and hide, the menu's one pop-up pattern (menu_popup).
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace menus {

class quitMenuTweening : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> quitMenu;           // the window
  platform::Ref<platform::SceneObject> quitMenuImageBack;  // its backdrop
  platform::Ref<platform::SceneObject> quitMenuSecurity;   // off while the pop-up shows

  void ShowQuitMenu();
  void HideQuitMenu();
};

}  // namespace menus
