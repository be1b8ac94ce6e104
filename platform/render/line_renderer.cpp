/*
 * Holds a list of points and draws them as a polyline whose width and colour run from start to end
 * values. draw() maps the points to painter pixels, measures the length there, and passes the
 * painter parallel arrays of points, widths and colours.
 */
#include "platform/render/line_renderer.hpp"

#include <cmath>

#include "platform/render/affine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen_painter.hpp"

namespace platform {

// A negative count empties the line; growing adds default points at the end.
void LineRenderer::setPositionCount(int count) { positions_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

void LineRenderer::setPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::setPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }

// The index must be in range, as it is not checked here.
Vec2 LineRenderer::worldPoint(int index) const {
  Vec2 p = positions_[static_cast<size_t>(index)].xy();
  return useWorldSpace ? p : transform().transformPoint(p);
}

bool LineRenderer::worldBounds(Rect& bounds) const {
  if (positions_.empty()) return false;
  Affine2 m = useWorldSpace ? Affine2{} : Affine2::ofTransform(transform());
  Vec2 first = m.apply(positions_[0].xy());
  // Starts from the first point, not from an empty rect at the origin, which would stretch the
  // bounds to (0, 0).
  bounds = {first.x, first.y, 0.0f, 0.0f};
  for (const Vec3& p : positions_) bounds.include(m.apply(p.xy()));
  // Half the wider end covers the stroke on each side: widths 0.2 and 0.6 pad by 0.3. The
  // transform's scale does not affect widths, here or in draw().
  float pad = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
  bounds = {bounds.x - pad, bounds.y - pad, bounds.width + 2 * pad, bounds.height + 2 * pad};
  return true;
}

void LineRenderer::draw(const Camera& camera, ScreenPainter& painter) {
  const int n = positionCount();
  if (n < 2) return;
  Affine2 toScreen = Affine2::ofCamera(camera);
  if (!useWorldSpace) toScreen = toScreen.after(Affine2::ofTransform(transform()));
  // A loop repeats the first point at the end: three points are drawn as 0, 1, 2, 0. The closing
  // copy has the end width and colour.
  const int count = loop ? n + 1 : n;
  screen_.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) screen_[static_cast<size_t>(i)] = toScreen.apply(positions_[static_cast<size_t>(i % n)].xy());
  // Width and colour follow the distance along the line, so uneven points blend evenly.
  float total = 0.0f;
  widths_.resize(static_cast<size_t>(count));
  colors_.resize(static_cast<size_t>(count));
  for (int i = 1; i < count; ++i) total += Vec2::distance(screen_[static_cast<size_t>(i)], screen_[static_cast<size_t>(i - 1)]);
  const float ppu = camera.pixelsPerUnit();
  float run = 0.0f;
  for (int i = 0; i < count; ++i) {
    if (i > 0) run += Vec2::distance(screen_[static_cast<size_t>(i)], screen_[static_cast<size_t>(i - 1)]);
    // With segments of 30 and 10 pixels the middle point gets t 0.75. If all points coincide the
    // index spreads t instead; count is at least 2, so the divisor is never zero.
    float t = total > 0.0f ? run / total : static_cast<float>(i) / static_cast<float>(count - 1);
    widths_[static_cast<size_t>(i)] = lerpf(startWidth, endWidth, t) * ppu;
    colors_[static_cast<size_t>(i)] = Color::lerp(startColor, endColor, t);
  }
  painter.drawPolyline(screen_, widths_, colors_);
}

}  // namespace platform
