/*
 * Turns the viewport, view size and transform into pixel rectangles and into conversions between
 * world and screen points. Nothing is cached here: each call starts again from screenSize(), so a
 * resized screen counts from the next call.
 */
#include "platform/render/camera.hpp"

#include <cmath>

#include "platform/render/render_settings.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

Vec2 Camera::screenSize() const {
  if (auto* r = world().system<Renderer>())
    return {static_cast<float>(r->screenWidth()), static_cast<float>(r->screenHeight())};
  return {static_cast<float>(render::settings::kDefaultScreenWidth),
          static_cast<float>(render::settings::kDefaultScreenHeight)};
}

Rect Camera::pixelRect() const {
  Vec2 s = screenSize();
  return {viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
}

Rect Camera::painterRect() const {
  Rect r = pixelRect();
  // Flips the rect's top edge to a distance from the top: y 0 and height 150 on a 600-pixel screen
  // give 450.
  return {r.x, screenSize().y - r.y - r.height, r.width, r.height};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::pixelsPerUnit() const {
  float size = std::fabs(orthographicSize);
  // Height alone sets the scale: 600 pixels at size 5 give 60 per unit. A size near zero gives 0
  // instead of a division by zero.
  return size > 1e-6f ? pixelRect().height / (2.0f * size) : 0.0f;
}

Vec2 Camera::worldToScreenPoint(Vec2 world) const {
  const Transform& t = transform();
  Rect r = pixelRect();
  Vec2 d = (world - t.position().xy()).rotated(-t.rotation());
  float ppu = pixelsPerUnit();
  return {r.x + r.width * 0.5f + d.x * ppu, r.y + r.height * 0.5f + d.y * ppu};
}

Vec2 Camera::screenToWorldPoint(Vec2 screen) const {
  const Transform& t = transform();
  Rect r = pixelRect();
  float ppu = pixelsPerUnit();
  // At scale 0 there is no inverse, so every screen point maps to the camera's position.
  if (ppu <= 0.0f) return t.position().xy();
  Vec2 d{(screen.x - r.x - r.width * 0.5f) / ppu, (screen.y - r.y - r.height * 0.5f) / ppu};
  return t.position().xy() + d.rotated(t.rotation());
}

Rect Camera::worldRect() const {
  const Transform& t = transform();
  float hh = std::fabs(orthographicSize), hw = hh * aspect();
  Vec2 c = t.position().xy();
  Vec2 ax = Vec2{hw, 0.0f}.rotated(t.rotation()), ay = Vec2{0.0f, hh}.rotated(t.rotation());
  // Half extents of the turned view: at 90 degrees, 8 by 5 becomes 5 by 8.
  float ex = std::fabs(ax.x) + std::fabs(ay.x), ey = std::fabs(ax.y) + std::fabs(ay.y);
  return {c.x - ex, c.y - ey, 2.0f * ex, 2.0f * ey};
}

}  // namespace platform
