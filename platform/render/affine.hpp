#pragma once
// A 2-D affine map (x axis, y axis, origin), used to take local shape points to the screen in
// one multiply: object transform, then camera. Computed once per drawable per frame, because
// Transform's own conversions walk the parent chain on every call.
#include "platform/render/camera.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/transform.hpp"

namespace platform {

struct Affine2 {
  Vec2 xAxis{1.0f, 0.0f};  // image of (1, 0)
  Vec2 yAxis{0.0f, 1.0f};  // image of (0, 1)
  Vec2 origin{};           // image of (0, 0)

  Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  Vec2 applyVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  // this after `first`: p -> this(first(p)).
  Affine2 after(const Affine2& first) const {
    return {applyVector(first.xAxis), applyVector(first.yAxis), apply(first.origin)};
  }
  // Determinant sign < 0 means the map mirrors.
  float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // Local to world: the transform's world matrix, as Transform::transformPoint.
  static Affine2 ofTransform(const Transform& t) {
    Matrix2D m = t.worldMatrix();
    return {m.xAxis, m.yAxis, m.origin};
  }
  // World to the painter's pixels (top-left origin, y down) through the camera.
  static Affine2 ofCamera(const Camera& camera) {
    Rect px = camera.painterRect();
    float ppu = camera.pixelsPerUnit();
    const Transform& t = camera.transform();
    float r = -t.rotation();
    Vec2 ax = Vec2{1.0f, 0.0f}.rotated(r), ay = Vec2{0.0f, 1.0f}.rotated(r);
    Affine2 m{{ax.x * ppu, -ax.y * ppu}, {ay.x * ppu, -ay.y * ppu}, {}};
    Vec2 centre{px.x + px.width * 0.5f, px.y + px.height * 0.5f};
    m.origin = centre - m.applyVector(t.position().xy());
    return m;
  }
};

}  // namespace platform
