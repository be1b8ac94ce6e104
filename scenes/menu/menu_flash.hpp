#pragma once
// MenuFlash: a screen picture that flashes and hides itself. Each time its object is switched on,
// its image fades from `peakAlpha` to clear over `seconds`, then the object switches itself off,
// so the next switch-on flashes again. The menu's mode change shows it (MenuManager.Transition).
#include "platform/runtime/component.hpp"

namespace scenes::menu {

class MenuFlash : public platform::Component {
 public:
  float peakAlpha = 0.35f;  // opacity at the switch-on
  float seconds = 0.35f;    // fade length

  void onEnabled() override;
};

}  // namespace scenes::menu
