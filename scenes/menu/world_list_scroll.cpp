/*
 * Turns the scroll view's normalised position into the holder's local height, and switches the
 * scroll view on and the covered elements off while the list is enabled.
 */
#include "scenes/menu/world_list_scroll.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/ui/scroll_view.hpp"

namespace scenes::menu {

void WorldListScroll::onEnabled() {
  if (scroll) scroll->object().setActive(true);
  for (auto& o : covered)
    if (o) o->setActive(false);
  onLateFrame();
}

void WorldListScroll::onDisabled() {
  if (scroll) scroll->object().setActive(false);
  for (auto& o : covered)
    if (o) o->setActive(true);
}

void WorldListScroll::onLateFrame() {
  if (!scroll || !holder) return;
  // With topY 2 and range 6, position 1 gives 2, position 0.25 gives 6.5 and position 0 gives 8.
  const float y = topY + (1.0f - scroll->verticalNormalizedPosition()) * range;
  platform::Transform& t = holder->transform();
  const platform::Vec3 p = t.localPosition();
  if (p.y != y) t.setLocalPosition({p.x, y, p.z});
}

}  // namespace scenes::menu
