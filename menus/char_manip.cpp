/*
 * Checks both previews each frame against limits taken from the current screen size. The limits
 * count to either side of the origin: on a screen 1300 wide, x may reach 200 either way.
 */
#include "menus/char_manip.hpp"

#include <cmath>

#include "menus/menu_settings.hpp"
#include "platform/input/input.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace menus {

namespace s = settings;

void charManip::onFrame() {
  platform::Input* input = world().system<platform::Input>();
  if (!input) return;
  const platform::Vec2 screen = input->screenSize();
  for (platform::SceneObject* o : {objectGauche.get(), objectDroite.get()}) {
    if (!o) continue;
    platform::Transform& t = o->transform();
    if (std::fabs(t.localPosition().x) > screen.x / s::kPreviewBoxWidthShare) {
      const platform::Vec3 p = t.localPosition();
      t.setLocalPosition({p.x / s::kPreviewPull, p.y / s::kPreviewPull, p.z / s::kPreviewPull});
    }
    // Reads the position again after the first pull, so a preview still too high after leaving
    // sideways is divided by 1.05 twice in one frame.
    if (std::fabs(t.localPosition().y) > screen.y / s::kPreviewBoxHeightShare) {
      const platform::Vec3 p = t.localPosition();
      t.setLocalPosition({p.x / s::kPreviewPull, p.y / s::kPreviewPull, p.z / s::kPreviewPull});
    }
  }
}

}  // namespace menus
