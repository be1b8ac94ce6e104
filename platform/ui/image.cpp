/*
 * Builds the outline of a filled rectangle, bar or pie as a polygon and paints it. draw asks
 * localShape for the points in the element's own units, maps each to screen pixels and hands them
 * to the painter with the tinted colour. An empty outline means nothing is drawn.
 */
#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_painter.hpp"

namespace platform {

namespace {

// Steps per quarter circle; both ends are included, so a rounded rect has 4 x 9 = 36 points.
constexpr int kCornerSegments = 8;

void addRect(std::vector<Vec2>& out, Vec2 lo, Vec2 hi, float radius) {
  // Held to half the shorter side so that arcs can't overlap: a 100 x 20 bar with radius 30 gets
  // 10.
  radius = std::min({radius, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
  if (radius <= 0.0f) {
    // These corners run clockwise while the rounded outline runs counter-clockwise, so users of
    // the outline can't count on one winding.
    out.insert(out.end(), {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}});
    return;
  }
  // Quarter circles at the corners, counter-clockwise from the lower-right.
  const Vec2 centres[4] = {{hi.x - radius, lo.y + radius}, {hi.x - radius, hi.y - radius},
                           {lo.x + radius, hi.y - radius}, {lo.x + radius, lo.y + radius}};
  for (int c = 0; c < 4; ++c) {
    const float start = -90.0f + 90.0f * static_cast<float>(c);
    for (int i = 0; i <= kCornerSegments; ++i) {
      const float a = (start + 90.0f * static_cast<float>(i) / kCornerSegments) * kDegToRad;
      out.push_back(centres[c] + Vec2{std::cos(a), std::sin(a)} * radius);
    }
  }
}

// Where a ray from the rect's centre at `degrees` leaves the rect (half size h).
Vec2 edgePoint(Vec2 centre, Vec2 h, float degrees) {
  const Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  // The nearer side wins. With h = (50, 20) at 45 degrees the sides lie about 70.7 and 28.3 away,
  // so the ray leaves at (20, 20). The tests below skip a side the ray runs parallel to, which
  // would divide by zero.
  float t = 1e30f;
  if (std::fabs(d.x) > 1e-7f) t = std::min(t, h.x / std::fabs(d.x));
  if (std::fabs(d.y) > 1e-7f) t = std::min(t, h.y / std::fabs(d.y));
  return centre + d * t;
}

}  // namespace

void Image::localShape(std::vector<Vec2>& out) const {
  out.clear();
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const UiRect r = rt->rect();
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
  const float amount = clampf(fillAmount, 0.0f, 1.0f);
  Vec2 lo = r.min, hi = r.max();
  switch (fillMethod) {
    case ImageFillMethod::Simple:
      break;
    case ImageFillMethod::Horizontal:
      if (amount <= 0.0f) return;
      // Only the far edge moves: 200 wide at 0.25 from the right keeps the last 50.
      if (fillOrigin == 1) lo.x = hi.x - r.size.x * amount;
      else hi.x = lo.x + r.size.x * amount;
      break;
    case ImageFillMethod::Vertical:
      if (amount <= 0.0f) return;
      if (fillOrigin == 1) lo.y = hi.y - r.size.y * amount;
      else hi.y = lo.y + r.size.y * amount;
      break;
    case ImageFillMethod::Radial360: {
      if (amount <= 0.0f) return;
      // A full pie is the plain rectangle added at the end, with square corners like the partial
      // pie.
      if (amount >= 1.0f) break;
      const Vec2 centre = r.center(), h = r.size * 0.5f;
      // The mask wraps other values into 0..3, so origin 5 acts as 1.
      const float start = -90.0f + 90.0f * static_cast<float>(fillOrigin & 3);  // bottom, right, top, left
      const float dir = fillClockwise ? -1.0f : 1.0f;
      const float sweep = amount * 360.0f;
      out.push_back(centre);
      out.push_back(edgePoint(centre, h, start));
      // Corners passed on the way, in sweep order.
      std::vector<float> passed;
      for (Vec2 corner : {Vec2{h.x, h.y}, Vec2{-h.x, h.y}, Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}}) {
        const float a = std::atan2(corner.y, corner.x) * kRadToDeg;
        // How far round from the start the corner lies, in the direction of the sweep. For a
        // clockwise half pie of a square from the bottom, the corners give 225, 135, 45 and 315;
        // 45 and 135 fall within 180.
        const float along = wrapAngle360((a - start) * dir);
        if (along > 0.0f && along < sweep) passed.push_back(along);
      }
      // The corners were visited in a fixed order; unsorted, the outline would cross itself.
      std::sort(passed.begin(), passed.end());
      for (float along : passed) out.push_back(edgePoint(centre, h, start + dir * along));
      out.push_back(edgePoint(centre, h, start + dir * sweep));
      return;
    }
  }
  addRect(out, lo, hi, fillMethod == ImageFillMethod::Radial360 ? 0.0f : cornerRadius);
}

void Image::draw(UiPainter& painter, float groupAlpha) {
  localShape(local_);
  // This also covers a missing rect transform, which leaves the outline empty, so rt can be used
  // below.
  if (local_.size() < 3) return;
  const RectTransform* rt = rectTransform();
  screen_.clear();
  for (Vec2 p : local_) screen_.push_back(rt->localToScreen(p));
  painter.fillPolygon(screen_, drawColor(groupAlpha));
}

}  // namespace platform
