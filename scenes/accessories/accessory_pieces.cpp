// Polygon rims: each corner moves out along the bisector of its two edges' outward normals by
// width / cos(half the turn), so the rim is `width` from every straight edge; sharp tips are capped
// at kMaxMiter widths, so a horn's rim stays a short point rather than a long spike.
#include "scenes/accessories/accessory_pieces.hpp"

#include <cmath>
#include <cstddef>

namespace scenes::accessories {

namespace {

using platform::Color;
using platform::SpriteShape;
using platform::Vec2;

// Sets the fineness of every curved outline here. A band spends it twice, once on each edge, so a
// 120 degree band has 16 steps and 34 corners.
constexpr int kArcSegmentsPerTurn = 48;  // curve corners of a polygon per full turn
constexpr int kTaperSegments = 14;       // corners along each side of a taper
constexpr float kMaxMiter = 2.0f;        // rim corners go at most this many widths out
constexpr float kSamePoint = 1e-4f;      // closer corners are merged (head units)

Vec2 onEllipse(Vec2 centre, Vec2 radii, float degrees) {
  const float a = degrees * platform::kDegToRad;
  return {centre.x + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y};
}

// Works for arcs drawn in either direction: 90 degrees gives 90 / 360 * 48 = 12 steps, and 100
// degrees gives 13.33, rounded up to 14. The floor of 2 keeps a middle corner on very short arcs,
// which would otherwise shrink to their chord.
int arcSteps(float fromDeg, float toDeg) {
  const int steps = static_cast<int>(std::ceil(std::fabs(toDeg - fromDeg) / 360.0f * kArcSegmentsPerTurn));
  return steps < 2 ? 2 : steps;
}

// The polygon shapes below all end here. Their corners carry the full position, so centre and size
// keep their zero defaults and pieceSprite passes on a zero offset.
Piece polygonOf(Color c, std::vector<Vec2> points) {
  Piece p;
  p.shape = SpriteShape::Polygon;
  p.colour = c;
  // Repeated corners (a taper's tip, an arc's ends) would leave zero-length edges.
  std::vector<Vec2> kept;
  kept.reserve(points.size());
  // Each corner is compared with the last one kept, not with its neighbour in the input, so a run
  // of tiny steps still yields a corner once it has moved far enough. The loop after it treats the
  // outline as closed and drops trailing corners that fall on the first.
  for (Vec2 v : points)
    if (kept.empty() || (v - kept.back()).sqrLength() > kSamePoint * kSamePoint) kept.push_back(v);
  while (kept.size() > 1 && (kept.front() - kept.back()).sqrLength() <= kSamePoint * kSamePoint) kept.pop_back();
  p.points = std::move(kept);
  return p;
}

Piece native(SpriteShape shape, Color c, Vec2 centre, Vec2 size) {
  Piece p;
  p.shape = shape;
  p.colour = c;
  p.centre = centre;
  p.size = size;
  return p;
}

// Shoelace sum, the modulo joining the last corner to the first. Counter-clockwise corners give a
// positive area: (0,0), (1,0), (1,1), (0,1) gives +1 and the reverse order -1. The caller needs
// only the sign.
float signedArea(const std::vector<Vec2>& pts) {
  float area = 0.0f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

std::vector<Vec2> grown(const std::vector<Vec2>& pts, float width) {
  const std::size_t n = pts.size();
  // The moved corners go into a copy because each step reads both unmoved neighbours from pts.
  // Fewer than three corners have no inside and come back as they are.
  std::vector<Vec2> out(pts);
  if (n < 3) return out;
  const float turn = signedArea(pts) >= 0.0f ? 1.0f : -1.0f;  // counter-clockwise: outward is right of each edge
  auto outward = [&](Vec2 from, Vec2 to) {
    const Vec2 d = (to - from).normalized();
    return Vec2{d.y, -d.x} * turn;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 prev = pts[(i + n - 1) % n], here = pts[i], next = pts[(i + 1) % n];
    const Vec2 n1 = outward(prev, here), n2 = outward(here, next);
    Vec2 m = (n1 + n2).normalized();
    if (m.sqrLength() == 0.0f) m = (here - prev).normalized();  // a tip turning back on itself
    const float along = Vec2::dot(m, n1);
    // along is the cosine of half the turn. At a square corner it is 0.707, so the corner moves
    // 1.414 widths, one width along each edge's normal. Below 0.5, a turn of more than 120
    // degrees, the cap of 2 widths takes over and also keeps the division away from zero.
    const float reach = along > 1.0f / kMaxMiter ? width / along : width * kMaxMiter;
    out[i] = here + m * reach;
  }
  return out;
}

}  // namespace

Piece ellipse(Color c, Vec2 centre, Vec2 size) { return native(SpriteShape::Circle, c, centre, size); }
Piece box(Color c, Vec2 centre, Vec2 size) { return native(SpriteShape::Rectangle, c, centre, size); }
Piece roundBox(Color c, Vec2 centre, Vec2 size, float corner) {
  Piece p = native(SpriteShape::RoundedRectangle, c, centre, size);
  p.corner = corner;
  return p;
}
Piece capsule(Color c, Vec2 centre, Vec2 size) { return native(SpriteShape::Capsule, c, centre, size); }

Piece polygon(Color c, std::initializer_list<Vec2> points) { return polygonOf(c, std::vector<Vec2>(points)); }

Piece arc(Color c, Vec2 centre, Vec2 radii, float fromDeg, float toDeg) {
  std::vector<Vec2> pts;
  const int steps = arcSteps(fromDeg, toDeg);
  for (int i = 0; i <= steps; ++i)
    pts.push_back(onEllipse(centre, radii, fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)));
  return polygonOf(c, std::move(pts));
}

Piece band(Color c, Vec2 centre, Vec2 radii, float width, float fromDeg, float toDeg) {
  std::vector<Vec2> pts;
  const int steps = arcSteps(fromDeg, toDeg);
  const Vec2 inner{radii.x - width, radii.y - width};
  for (int i = 0; i <= steps; ++i)
    pts.push_back(onEllipse(centre, radii, fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)));
  // The inner edge is walked backwards, so the outline goes out along one edge and home along the
  // other. Walking it forwards would make the two ends cross.
  for (int i = steps; i >= 0; --i)
    pts.push_back(onEllipse(centre, inner, fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)));
  return polygonOf(c, std::move(pts));
}

Piece tiltedEllipse(Color c, Vec2 centre, Vec2 radii, float degrees) {
  std::vector<Vec2> pts;
  // Stops before i = 48, which would repeat corner 0.
  for (int i = 0; i < kArcSegmentsPerTurn; ++i) {
    const Vec2 local = onEllipse({}, radii, 360.0f * static_cast<float>(i) / kArcSegmentsPerTurn);
    pts.push_back(centre + local.rotated(degrees));
  }
  return polygonOf(c, std::move(pts));
}

Piece stroke(Color c, Vec2 a, Vec2 b, float width) {
  const Vec2 d = b - a;
  const float turn = std::atan2(d.y, d.x) * platform::kRadToDeg;
  std::vector<Vec2> pts;
  const float r = width * 0.5f;
  const int steps = kArcSegmentsPerTurn / 2;
  // A half circle round b from turn - 90 to turn + 90, then one round a from turn + 90 to turn +
  // 270. The straight sides are simply the joins between the two.
  for (int i = 0; i <= steps; ++i) pts.push_back(b + Vec2{r, 0.0f}.rotated(turn - 90.0f + 180.0f * static_cast<float>(i) / steps));
  for (int i = 0; i <= steps; ++i) pts.push_back(a + Vec2{r, 0.0f}.rotated(turn + 90.0f + 180.0f * static_cast<float>(i) / steps));
  return polygonOf(c, std::move(pts));
}

Piece taper(Color c, Vec2 base, Vec2 bend, Vec2 tip, float baseWidth, float tipWidth) {
  std::vector<Vec2> left, right;
  for (int i = 0; i <= kTaperSegments; ++i) {
    const float t = static_cast<float>(i) / kTaperSegments, u = 1.0f - t;
    // A quadratic curve: at t = 0.5 it is a quarter of base, half of bend and a quarter of tip.
    // along is its derivative made unit length, and side is that turned a quarter turn to the
    // left.
    const Vec2 at = base * (u * u) + bend * (2.0f * u * t) + tip * (t * t);
    const Vec2 along = ((bend - base) * (2.0f * u) + (tip - bend) * (2.0f * t)).normalized();
    const Vec2 side{-along.y, along.x};
    const float half = 0.5f * (baseWidth + (tipWidth - baseWidth) * t);
    left.push_back(at + side * half);
    right.push_back(at - side * half);
  }
  std::vector<Vec2> pts(left);
  // Back down the right side, which makes a straight taper clockwise; grown allows for that
  // through its sign. With tipWidth 0 both tip corners coincide and polygonOf keeps one.
  for (auto it = right.rbegin(); it != right.rend(); ++it) pts.push_back(*it);
  return polygonOf(c, std::move(pts));
}

Piece star(Color c, Vec2 centre, float outer, float inner, int count, float degrees) {
  std::vector<Vec2> pts;
  // Outer and inner corners alternate, 180 / count degrees apart: five points make ten corners at
  // 36 degree steps.
  for (int i = 0; i < 2 * count; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back(centre + Vec2{0.0f, r}.rotated(degrees + 180.0f * static_cast<float>(i) / static_cast<float>(count)));
  }
  return polygonOf(c, std::move(pts));
}

Piece head(Piece p) {
  p.paint = Paint::Head;
  return p;
}
Piece tone(Piece p) {
  p.paint = Paint::Tone;
  return p;
}
Piece flat(Piece p) {
  p.rim = false;
  return p;
}

// Other fields of out keep what they had, and the piece's paint and rim marks are left for the
// caller to act on.
void pieceSprite(const Piece& p, platform::Sprite& out) {
  out.shape = p.shape;
  out.color = p.colour;
  out.offset = p.centre;
  out.size = p.size;
  out.cornerRadius = p.corner;
  out.points = p.points;
}

void rimSprite(const Piece& p, float width, Color colour, platform::Sprite& out) {
  pieceSprite(p, out);
  out.color = colour;
  if (p.shape == SpriteShape::Polygon) {
    out.points = grown(p.points, width);
    return;
  }
  // The width is added on both sides: 0.4 by 0.2 with a width of 0.05 becomes 0.5 by 0.3. A
  // rounded corner's radius grows by one width, which keeps the rim even round it.
  out.size = {p.size.x + 2.0f * width, p.size.y + 2.0f * width};
  if (p.shape == SpriteShape::RoundedRectangle) out.cornerRadius = p.corner + width;
}

}  // namespace scenes::accessories
