#pragma once
// A 2-D affine map p -> origin + xAxis * p.x + yAxis * p.y: the world matrix of a transform, and
// what drawing and the physics read positions and axes from.
#include <cmath>

#include "platform/runtime/math.hpp"

namespace platform {

struct Matrix2D {
  Vec2 xAxis{1.0f, 0.0f};  // image of (1, 0) minus the origin
  Vec2 yAxis{0.0f, 1.0f};  // image of (0, 1) minus the origin
  Vec2 origin{};           // image of (0, 0)

  Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  Vec2 applyVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  // this after `first`: p -> this(first(p)).
  Matrix2D operator*(const Matrix2D& first) const {
    return {applyVector(first.xAxis), applyVector(first.yAxis), apply(first.origin)};
  }
  float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Whether the linear part is a rotation times one scale factor (no stretch along some axis and
  // no shear), up to a small relative error.
  bool conformal() const {
    float a = xAxis.sqrLength(), b = yAxis.sqrLength();
    float tol = 1e-5f * std::max(a, b);
    return std::fabs(a - b) <= tol && std::fabs(Vec2::dot(xAxis, yAxis)) <= tol;
  }
  // The inverse map; false (and the identity left alone) when the map collapses a direction.
  bool inverse(Matrix2D& out) const {
    float det = determinant();
    float scale = std::max(xAxis.sqrLength(), yAxis.sqrLength());
    if (!(std::fabs(det) > 1e-12f * scale) || scale == 0.0f) return false;
    float inv = 1.0f / det;
    out.xAxis = {yAxis.y * inv, -xAxis.y * inv};
    out.yAxis = {-yAxis.x * inv, xAxis.x * inv};
    out.origin = -(out.xAxis * origin.x + out.yAxis * origin.y);
    return true;
  }
};

}  // namespace platform
