/*
 * Turns a sprite's shape settings into geometry. outline() builds a ring of points in local units,
 * worldBounds() boxes the shape in the world, and draw() maps it to the screen and hands it to the
 * painter. Each of them mirrors about the object's origin after the offset is taken in, so a
 * change to that order has to be made in all three. A textured rectangle bypasses the outline,
 * while a tiled one fills its whole rectangle first and then paints second-colour cells over it.
 */
#include "platform/render/sprite.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/affine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen_painter.hpp"
#include "platform/render/writable_texture.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

namespace {
// A tiled sprite draws at most this many pattern cells (a huge tiling becomes coarse, not slow).
constexpr int kMaxTileCells = 4096;

// Appends steps + 1 points, both ends included: -90 to 0 degrees in 2 steps gives -90, -45 and 0.
// The division needs steps above zero, which the callers ensure with their own minimums.
void addArc(std::vector<Vec2>& out, Vec2 centre, Vec2 radius, float fromDeg, float toDeg, int steps) {
  for (int i = 0; i <= steps; ++i) {
    float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
    out.push_back({centre.x + std::cos(a) * radius.x, centre.y + std::sin(a) * radius.y});
  }
}
}  // namespace

void Sprite::outline(std::vector<Vec2>& out, int segments) const {
  out.clear();
  segments = std::max(segments, 8);
  // A negative size gives the same outline as a positive one. The corner clamp below also relies
  // on this, as its upper bound must not be under zero.
  const float hw = std::fabs(size.x) * 0.5f, hh = std::fabs(size.y) * 0.5f;
  const Vec2 c = offset;
  switch (shape) {
    case SpriteShape::Rectangle:
    case SpriteShape::Tiled:
      out = {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}};
      break;
    case SpriteShape::RoundedRectangle: {
      // At most half the shorter side, so corner centres can't cross: a 2 by 1 shape with
      // cornerRadius 0.8 gets 0.5, and its short sides become half circles.
      float r = std::clamp(cornerRadius, 0.0f, std::min(hw, hh));
      int steps = std::max(2, segments / 4);
      // The four arcs run counter-clockwise from the bottom right. The straight sides need no
      // points of their own, since each arc's last point joins the next arc's first.
      addArc(out, {c.x + hw - r, c.y - hh + r}, {r, r}, -90.0f, 0.0f, steps);
      addArc(out, {c.x + hw - r, c.y + hh - r}, {r, r}, 0.0f, 90.0f, steps);
      addArc(out, {c.x - hw + r, c.y + hh - r}, {r, r}, 90.0f, 180.0f, steps);
      addArc(out, {c.x - hw + r, c.y - hh + r}, {r, r}, 180.0f, 270.0f, steps);
      break;
    }
    case SpriteShape::Circle:
      addArc(out, c, {hw, hh}, 0.0f, 360.0f, segments);
      out.pop_back();  // the closing point repeats the first
      break;
    case SpriteShape::Capsule: {
      int steps = std::max(4, segments / 2);
      // A 4 by 2 capsule has r = 1 and cap centres 1 unit left and right of the middle. With equal
      // sides both centres coincide and the result is a circle.
      if (hw >= hh) {  // lying: round ends left and right
        float r = hh;
        addArc(out, {c.x + hw - r, c.y}, {r, r}, -90.0f, 90.0f, steps);
        addArc(out, {c.x - hw + r, c.y}, {r, r}, 90.0f, 270.0f, steps);
      } else {         // standing: round ends top and bottom
        float r = hw;
        addArc(out, {c.x, c.y + hh - r}, {r, r}, 0.0f, 180.0f, steps);
        addArc(out, {c.x, c.y - hh + r}, {r, r}, 180.0f, 360.0f, steps);
      }
      break;
    }
    case SpriteShape::Polygon:
      for (Vec2 p : points) out.push_back(p + c);
      break;
  }
  // Runs after the offset is in the points, so the offset is mirrored too. A single flip also
  // reverses the winding of the ring; both together keep it.
  if (flipX || flipY)
    for (Vec2& p : out) {
      if (flipX) p.x = -p.x;
      if (flipY) p.y = -p.y;
    }
}

bool Sprite::isVisible() const {
  // A watched sprite answers from the stored flag. Any other asks the renderer, and reads as not
  // visible when the world has none.
  if (watched_) return visible_;
  const Renderer* r = world().system<Renderer>();
  return r && r->seenAtLastFrame(*this);
}

bool Sprite::worldBounds(Rect& bounds) const {
  const Affine2 m = Affine2::ofTransform(transform());
  if (shape == SpriteShape::Polygon) {
    // The corners as outline() places them, read in place: bounds are taken every frame.
    if (points.empty()) return false;
    auto world = [&](Vec2 p) {
      p = p + offset;
      return m.apply({flipX ? -p.x : p.x, flipY ? -p.y : p.y});
    };
    const Vec2 first = world(points[0]);
    // Starts as a zero-size box on a real corner, so that only the shape's own points can stretch
    // it.
    bounds = {first.x, first.y, 0.0f, 0.0f};
    for (size_t i = 1; i < points.size(); ++i) bounds.include(world(points[i]));
    return true;
  }
  // The size box holds every other shape, so four corners are enough.
  const float hw = std::fabs(size.x) * 0.5f, hh = std::fabs(size.y) * 0.5f;
  // The box is symmetric about its centre, so mirroring the centre is enough.
  const Vec2 c{flipX ? -offset.x : offset.x, flipY ? -offset.y : offset.y};
  const Vec2 corners[4] = {{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}};
  const Vec2 first = m.apply(corners[0]);
  bounds = {first.x, first.y, 0.0f, 0.0f};
  for (int i = 1; i < 4; ++i) bounds.include(m.apply(corners[i]));
  return true;
}

void Sprite::draw(const Camera& camera, ScreenPainter& painter) {
  // Local points go through the object's transform first and the camera second.
  const Affine2 toScreen = Affine2::ofCamera(camera).after(Affine2::ofTransform(transform()));
  // Curves get segments by their size on screen.
  float scalePx = std::max(toScreen.xAxis.length(), toScreen.yAxis.length());
  // Uses the longer side and the larger axis scale, so a stretched shape gets enough segments for
  // its widest curve.
  float radiusPx = std::max(std::fabs(size.x), std::fabs(size.y)) * 0.5f * scalePx;
  // Only the corners curve, so their radius sets the count here; outline() then gives each corner
  // a quarter of it.
  if (shape == SpriteShape::RoundedRectangle) radiusPx = std::fabs(cornerRadius) * scalePx * 4.0f;
  int segments = ScreenPainter::segmentsForRadius(radiusPx);

  if (texture && shape == SpriteShape::Rectangle) {
    // The sign of the size is kept here, unlike in outline(), so a negative size.x mirrors the
    // picture.
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    // Picture corners top-left, top-right, bottom-right, bottom-left; mirroring swaps them.
    Vec2 local[4] = {{offset.x - hw, offset.y + hh}, {offset.x + hw, offset.y + hh},
                     {offset.x + hw, offset.y - hh}, {offset.x - hw, offset.y - hh}};
    Vec2 screen[4];
    for (int i = 0; i < 4; ++i) {
      Vec2 p = local[i];
      if (flipX) p.x = -p.x;
      if (flipY) p.y = -p.y;
      screen[i] = toScreen.apply(p);
    }
    painter.drawTexture(*texture, screen, color);
    return;
  }

  // outline_ holds local units only until the next line, which converts it to screen positions in
  // place.
  outline(outline_, segments);
  for (Vec2& p : outline_) p = toScreen.apply(p);
  // User-supplied points may form a concave ring, which needs the general fill; the other shapes
  // are all convex.
  if (shape == SpriteShape::Polygon)
    painter.fillPolygon(outline_, color);
  else
    painter.fillConvexPolygon(outline_, color);

  if (shape == SpriteShape::Tiled && tileSize.x > 0.0f && tileSize.y > 0.0f) {
    // Cells start at the rectangle's bottom-left corner; partial cells are cut at the edges.
    const float w = std::fabs(size.x), h = std::fabs(size.y);
    const float left = offset.x - w * 0.5f, bottom = offset.y - h * 0.5f;
    // Rounded up to include the cut cells: a width of 1.2 with 0.5 tiles gives 3 columns, the last
    // one 0.2 wide.
    const int cols = static_cast<int>(std::ceil(w / tileSize.x)), rows = static_cast<int>(std::ceil(h / tileSize.y));
    // The count covers cells of both colours. Above the limit the sprite keeps just the plain fill
    // drawn above.
    if (static_cast<long>(cols) * rows > kMaxTileCells) return;
    Vec2 cell[4];
    for (int j = 0; j < rows; ++j) {
      for (int i = 0; i < cols; ++i) {
        // The base fill already shows the first colour, so only the other cells are drawn. Checker
        // starts with the first colour at the bottom left, making (1, 0) and (0, 1) second;
        // Stripes takes whole odd rows.
        bool second = tilePattern == TilePattern::Checker ? ((i + j) % 2 == 1) : (j % 2 == 1);
        if (!second) continue;
        float x0 = left + i * tileSize.x, y0 = bottom + j * tileSize.y;
        float x1 = std::min(x0 + tileSize.x, left + w), y1 = std::min(y0 + tileSize.y, bottom + h);
        cell[0] = {x0, y0};
        cell[1] = {x1, y0};
        cell[2] = {x1, y1};
        cell[3] = {x0, y1};
        for (Vec2& p : cell) {
          if (flipX) p.x = -p.x;
          if (flipY) p.y = -p.y;
          p = toScreen.apply(p);
        }
        painter.fillConvexPolygon(cell, tileColor);
      }
    }
  }
}

}  // namespace platform
