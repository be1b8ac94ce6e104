/*
 * Finds the marked objects below a fighter's root and changes or destroys them according to the
 * outline value.
 */
#include "core/fighter/articulation.hpp"

#include "core/fight/fight_setup_settings.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void applyOutline(platform::SceneObject& root, int outline) {
  namespace s = setup_settings;
  // Black is the drawn state, so it leaves here untouched, like unknown values.
  if (outline != s::kOutlineNone && outline != s::kOutlineWhite) return;
  for (Articulation* marker : root.getComponentsInChildren<Articulation>(true)) {
    platform::SceneObject& o = marker->object();
    if (outline == s::kOutlineNone) {
      // Destroys the whole marked object, not just its marker.
      root.world().destroy(&o);
    } else {
      for (platform::Sprite* sprite : o.getComponents<platform::Sprite>()) sprite->color = {1.0f, 1.0f, 1.0f, 1.0f};
    }
  }
}

}  // namespace core
