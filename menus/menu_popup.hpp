#pragma once
// The menu's one pop-up pattern (consent, quit and the three social pop-ups): a window that
// grows and shrinks, a backdrop behind it and a security object, a click blocker that is off
// while the pop-up shows and on while it is hidden.
//
// Show: the backdrop on, the window grown to its full size in 0.62 s (ease-out cubic), the
// security off. Hide: a routine of `owner` hides the backdrop 0.88 s later, the window shrinks to
// 0 in 0.88 s (ease-in cubic), the security on. A show within those 0.88 s does not stop that
// routine: the backdrop still goes when its time has run out.
#include "platform/runtime/ref.hpp"
#include "platform/runtime/routine.hpp"

namespace platform {
class Component;
class SceneObject;
}  // namespace platform

namespace menus::popup {

using ObjectRef = platform::Ref<platform::SceneObject>;

struct Parts {
  ObjectRef window;
  ObjectRef backdrop;
  ObjectRef security;
  float fullSize = 1.0f;  // the window's scale when shown, all three axes
};

void show(const Parts& popup);
void hide(platform::Component& owner, const Parts& popup);

// Waits `seconds` of the game clock and hides `target` (when it still exists).
platform::Routine hideLater(ObjectRef target, float seconds);

}  // namespace menus::popup
