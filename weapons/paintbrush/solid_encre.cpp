#include "weapons/paintbrush/solid_encre.hpp"

#include <cmath>

#include "platform/physics/box_collider.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

namespace {

constexpr float kGapClosed = 0.25f;  // of the gap each side closes per step
constexpr float kStartDimChanger = 0.5f;
constexpr float kSolidWhileSquaringFrom = 1.0f, kSolidWhileSquaringTo = 15.0f;

}  // namespace

void solidEncre::onStart() { DimChanger = kStartDimChanger; }

void solidEncre::onEnabled() {
  // The target starts at the size the piece was given: a reused piece does not carry its last
  // size over (a long crate would turn solid at once), and a piece that is square from the start
  // keeps its size instead of collapsing to nothing.
  const platform::Vec3 scale = transform().localScale();
  xDim = scale.x;
  yDim = scale.y;
  if (box) box->setEnabled(false);
}

void solidEncre::onDisabled() {
  if (box) box->setEnabled(true);
}

void solidEncre::onStep() {
  platform::Transform& t = transform();
  const platform::Vec3 scale = t.localScale();
  const float sx = scale.x, sy = scale.y;
  if (std::fabs(std::fabs(sx) - std::fabs(sy)) > kSquareWithin) {
    if (box && xDim > kSolidWhileSquaringFrom && xDim < kSolidWhileSquaringTo) box->setEnabled(true);
    const float gap = std::fabs(sx - sy) * kGapClosed;
    xDim = sx > sy ? sx - gap : sx + gap;
    yDim = sy > sx ? sy - gap : sy + gap;
  } else {
    if (xDim > kShrinkDownTo) {
      xDim -= DimChanger;
      yDim = xDim;
    }
    if (box && xDim < kSolidBelow) box->setEnabled(true);
  }
  t.setLocalScale({xDim, yDim, 1.0f});
}

}  // namespace weapons
