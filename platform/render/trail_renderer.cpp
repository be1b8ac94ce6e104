/*
 * Records where an object has been and draws that record as a ribbon. simulate() ages the points,
 * drops expired ones and appends new ones, while worldBounds() and draw() combine the list with
 * the object's current position. All points age by the same amount, which keeps the list sorted
 * from oldest to newest.
 */
#include "platform/render/trail_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/affine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen_painter.hpp"
#include "platform/runtime/scene_object.hpp"

namespace platform {

void TrailRenderer::clear() { points_.clear(); }

void TrailRenderer::simulate(float seconds) {
  for (Point& p : points_) p.age += seconds;
  // Oldest first, so the expired ones are a prefix.
  auto firstLive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age < time; });
  points_.erase(points_.begin(), firstLive);
  // Checked after ageing and expiry, so a trail that stops emitting still shrinks.
  if (!emitting || !isActiveAndEnabled()) return;
  Vec2 here = transform().position().xy();
  // Measured from the last kept point, not the last frame, so slow movement adds up until it earns
  // a point.
  if (points_.empty() || Vec2::distance(points_.back().position, here) >= minVertexDistance) points_.push_back({here, 0.0f});
}

bool TrailRenderer::worldBounds(Rect& bounds) const {
  Vec2 here = transform().position().xy();
  bounds = {here.x, here.y, 0.0f, 0.0f};
  for (const Point& p : points_) bounds.include(p.position);
  float pad = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
  bounds = {bounds.x - pad, bounds.y - pad, bounds.width + 2 * pad, bounds.height + 2 * pad};
  return true;
}

void TrailRenderer::draw(const Camera& camera, ScreenPainter& painter) {
  // Also guards the division by time below.
  if (points_.empty() || time <= 0.0f) return;
  Affine2 toScreen = Affine2::ofCamera(camera);
  float ppu = camera.pixelsPerUnit();
  // From the object (age 0) back to the oldest point; width and colour follow the age.
  screen_.clear();
  widths_.clear();
  colors_.clear();
  auto add = [&](Vec2 world, float age) {
    // Age 0.25 with time 0.5 gives t = 0.5, so widths 0.2 and 0 blend to 0.1.
    float t = clampf(age / time, 0.0f, 1.0f);
    screen_.push_back(toScreen.apply(world));
    widths_.push_back(lerpf(startWidth, endWidth, t) * ppu);
    colors_.push_back(Color::lerp(startColor, endColor, t));
  };
  Vec2 here = transform().position().xy();
  // Joins the ribbon to the object between kept points, but adds no zero-length piece when the two
  // coincide.
  if (Vec2::distance(points_.back().position, here) > 1e-4f) add(here, 0.0f);
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->age);
  painter.drawPolyline(screen_, widths_, colors_);
}

}  // namespace platform
