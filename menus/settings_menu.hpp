#pragma once
// SettingsMenu: the settings panel of the main page. Opening slides it in and pops its six
// buttons in one after another (0.2 s to 0.7 s after the call); the open button gives way to the
// close button 0.05 s later. Closing slides it back out; the buttons keep their size, so a second
// opening shows them at once (their pop-in tweens run from full size to full size).
#include <array>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/runtime/routine.hpp"

namespace platform {
class SceneObject;
}

namespace menus {

class SettingsMenu : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::SceneObject>;

  ObjectRef settingsPanel;   // slides in and out
  ObjectRef settingsButton;  // opens the panel; shown while it is closed
  ObjectRef croixButton;     // closes it; shown while it is open
  ObjectRef audioButton, youtubeButton, instagramButton, twitterButton, gdprButton, exitButton;
  ObjectRef gdprPopup;       // the consent window, shrunk away when the panel opens

  // The scene's positions and sizes (local x of the panel, the buttons' full scale).
  float shownX = 0.0f;
  float hiddenX = 0.0f;
  float buttonSize = 1.0f;

  void ShowSettingsPanel();
  void HideSettingsPanel();

 private:
  platform::Routine popButton(ObjectRef button, float wait);
  platform::Routine swapButtons(ObjectRef hide, ObjectRef show);
};

}  // namespace menus
