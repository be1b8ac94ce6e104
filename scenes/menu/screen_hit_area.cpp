/*
 * Keeps a world collider over a canvas element by turning the element's screen rectangle into
 * world points with the main camera. Enabling and every late frame run the same placement, which
 * does nothing while the area, the rectangle or the camera is missing.
 */
#include "scenes/menu/screen_hit_area.hpp"

#include <cmath>

#include "core/game_settings.hpp"
#include "platform/render/camera.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/rect_transform.hpp"

namespace scenes::menu {

using namespace platform;

void ScreenHitArea::onEnabled() {
  // Placed before it is switched on, so it does not come up at its old spot.
  place();
  if (area) area->setActive(true);
}

void ScreenHitArea::onDisabled() {
  if (area) area->setActive(false);
}

void ScreenHitArea::onLateFrame() { place(); }

void ScreenHitArea::place() {
  auto* rect = object().getComponent<RectTransform>();
  SceneObject* camObject = world().find(core::settings::kCameraObject);
  Camera* camera = camObject ? camObject->getComponent<Camera>() : nullptr;
  if (!area || !rect || !camera) return;
  const UiRect box = rect->screenBounds();
  const Vec2 low = camera->screenToWorldPoint(box.min);
  const Vec2 high = camera->screenToWorldPoint(box.max());
  const Vec2 centre = (low + high) * 0.5f;
  // The collider is 1 x 1, so the scale is its size: corners (2, 1) and (5, 3) give centre (3.5,
  // 2) and scale (3, 2).
  const Vec3 size{std::fabs(high.x - low.x), std::fabs(high.y - low.y), 1.0f};
  Transform& t = area->transform();
  if (t.position().x != centre.x || t.position().y != centre.y) t.setPosition({centre.x, centre.y, 0.0f});
  const Vec3 s = t.localScale();
  if (s.x != size.x || s.y != size.y) t.setLocalScale(size);
}

}  // namespace scenes::menu
