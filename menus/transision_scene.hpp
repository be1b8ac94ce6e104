#pragma once
// TransisionScene: the black cover of scene changes. One step per physics step it moves the
// opacity of its object's screen image (or sprite) by SpeedTrans towards opaque (Transition) or clear. The first
// switch-on of its object clears it (a scene begins under black and fades into view when
// Transparent starts at 1); every later switch-on darkens it, from wherever it stopped. A full
// fade takes 1 / SpeedTrans steps; nothing signals its end.
#include "platform/runtime/component.hpp"

namespace menus {

class TransisionScene : public platform::Component {
 public:
  float Transparent = 1.0f;  // current opacity, 0 to 1
  float SpeedTrans = 0.05f;  // opacity change per physics step
  bool Transition = false;   // true: darken; false: clear

  void onEnabled() override { Transition = true; }
  void onStart() override { Transition = false; }
  void onStep() override;
};

}  // namespace menus
