/*
 * Builds collider shapes from an outline: setPoints stores it and reports the change, and
 * buildShapes shifts it by the offset into scratch_ before choosing one polygon or ear clipping.
 * Clipping removes entries from ring_, a list of indices into scratch_, so the points themselves
 * stay put.
 */
#include "platform/physics/polygon_collider.hpp"

#include "platform/physics/physics_settings.hpp"
#include "platform/runtime/log.hpp"

namespace platform {

namespace {
// Twice the signed area of triangle o, a, b: positive for a left turn, zero for points in line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool convex(const std::vector<Vec2>& p) {
  int sign = 0;
  size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    float c = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
    // Points in line give no turn, so they fit either winding.
    if (c == 0.0f) continue;
    int s = c > 0.0f ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// Needs a counter-clockwise triangle; a point on an edge counts as inside and so blocks the ear.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}
}  // namespace

void PolygonCollider::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void PolygonCollider::buildShapes(ShapeBuilder& out) const {
  if (points_.size() < 3) {
    if (!points_.empty()) log::warning(physics_settings::kLogBadPolygon);  // none yet: not authored yet
    return;
  }
  scratch_.clear();
  for (Vec2 p : points_) scratch_.push_back(p + offset());
  if (convex(scratch_) && scratch_.size() <= static_cast<size_t>(physics_settings::kMaxPolygonPoints)) {
    if (!out.addPolygon(scratch_.data(), static_cast<int>(scratch_.size()))) log::warning(physics_settings::kLogBadPolygon);
    return;
  }
  // Ear clipping on a counter-clockwise ring.
  float area = 0.0f;
  for (size_t i = 0; i < scratch_.size(); ++i) area += cross({}, scratch_[i], scratch_[(i + 1) % scratch_.size()]);
  ring_.clear();
  for (size_t i = 0; i < scratch_.size(); ++i) ring_.push_back(static_cast<int>(area >= 0.0f ? i : scratch_.size() - 1 - i));
  // Bounds the search when no ear can be found: eight points allow at most 64 tries.
  size_t guard = ring_.size() * ring_.size();
  size_t i = 0;
  while (ring_.size() > 3 && guard-- > 0) {
    size_t n = ring_.size();
    Vec2 a = scratch_[ring_[(i + n - 1) % n]], b = scratch_[ring_[i % n]], c = scratch_[ring_[(i + 1) % n]];
    bool ear = cross(a, b, c) > 0.0f;
    for (size_t k = 0; ear && k < n; ++k) {
      int idx = ring_[k];
      if (idx == ring_[(i + n - 1) % n] || idx == ring_[i % n] || idx == ring_[(i + 1) % n]) continue;
      if (insideTriangle(scratch_[idx], a, b, c)) ear = false;
    }
    if (ear) {
      Vec2 tri[3] = {a, b, c};
      out.addPolygon(tri, 3);  // a sliver too thin for Box2D is skipped
      ring_.erase(ring_.begin() + static_cast<long>(i % n));
    } else {
      ++i;
    }
    // Clipping the last entry leaves i one past the end, so it wraps to the start.
    i %= ring_.size();
  }
  if (ring_.size() == 3) {
    Vec2 tri[3] = {scratch_[ring_[0]], scratch_[ring_[1]], scratch_[ring_[2]]};
    out.addPolygon(tri, 3);
  }
}

}  // namespace platform
