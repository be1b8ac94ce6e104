/*
 * Only the local pose is stored; world values are worked out on demand by frame(), which walks up
 * the parents, so a moved parent leaves no stale world pose below it. World setters convert their
 * input into the parent's space and end in written(), which tells listeners throughout the
 * subtree. Degrees and mirror signs travel beside the matrix, because a matrix alone cannot show
 * whole turns or which axis was mirrored.
 */
#include "platform/runtime/transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

namespace {
// Divides without producing infinities for a collapsed scale; the transform keeps what was written.
float safeInverse(float s) { return std::fabs(s) < 1e-8f ? 0.0f : 1.0f / s; }
}  // namespace

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  written();
}

void Transform::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  written();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  written();
}

void Transform::setLocalPose(Vec3 p, float degrees) {
  // Both values are in place before the single notification, so listeners never see half of the
  // new pose.
  localPosition_ = p;
  localRotation_ = degrees;
  written();
}

namespace {
// Zero counts as positive, so a collapsed axis does not wipe out the sign product passed down to
// children.
float signOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// The direction of a frame's own x axis, degrees (from the y axis when x is collapsed).
float axisDegrees(const Matrix2D& m, float signX, float signY, float fallback) {
  // Multiplying by the sign turns a mirrored axis back, so that a scale of -1 is not read as a
  // half turn.
  Vec2 x = m.xAxis * signX;
  if (x.sqrLength() > 1e-20f) return std::atan2(x.y, x.x) * kRadToDeg;
  Vec2 y = m.yAxis * signY;
  if (y.sqrLength() > 1e-20f) return std::atan2(-y.x, y.y) * kRadToDeg;
  return fallback;
}
}  // namespace

Transform::WorldFrame Transform::frame() const {
  WorldFrame f;
  // The object's own translate-rotate-scale: applied to a point, the scale acts first.
  if (trigDegrees_ != localRotation_) {
    // Sine and cosine are kept for the last angle used, so repeated reads of an unturned object
    // skip the trigonometry.
    trigDegrees_ = localRotation_;
    cos_ = std::cos(localRotation_ * kDegToRad);
    sin_ = std::sin(localRotation_ * kDegToRad);
  }
  // Each axis is the turned unit vector times its scale: 90 degrees with scale (2, 3) gives an x
  // axis of (0, 2) and a y axis of (-3, 0).
  Matrix2D local{{cos_ * localScale_.x, sin_ * localScale_.x}, {-sin_ * localScale_.y, cos_ * localScale_.y},
                 localPosition_.xy()};
  if (!parent_) {
    f.matrix = local;
    f.degrees = localRotation_;
    f.signX = signOf(localScale_.x);
    f.signY = signOf(localScale_.y);
    f.z = localPosition_.z;
    f.scaleZ = localScale_.z;
    return f;
  }
  WorldFrame p = parent_->frame();
  f.matrix = p.matrix * local;
  f.signX = p.signX * signOf(localScale_.x);
  f.signY = p.signY * signOf(localScale_.y);
  f.z = p.z + localPosition_.z;
  f.scaleZ = p.scaleZ * localScale_.z;
  // Under a mirror the turns count the other way; under a stretch the x axis turns by a different
  // amount, read from the matrix (keeping the whole turns of the sum).
  f.degrees = p.degrees + p.signX * p.signY * localRotation_;
  // Only the wrapped difference is added: for a sum of 370 and an axis read at 15, -355 wraps to 5
  // and the result is 375.
  if (!p.matrix.conformal()) f.degrees += wrapAngle(axisDegrees(f.matrix, f.signX, f.signY, f.degrees) - f.degrees);
  return f;
}

float Transform::localDegreesUnder(const WorldFrame& p, float worldDegrees) {
  // The reverse of the sum in frame(): a world angle of 10 under a mirrored parent at 30 gives
  // -(10 - 30) = 20.
  float nominal = p.signX * p.signY * (worldDegrees - p.degrees);
  Matrix2D inv;
  if (p.matrix.conformal() || !p.matrix.inverse(inv)) return nominal;
  // The wanted direction is taken back through the parent's matrix; p.signX cancels the parent's
  // share of the sign that frame() applies to the x axis.
  Vec2 d = inv.applyVector(Vec2{1.0f, 0.0f}.rotated(worldDegrees)) * p.signX;
  return nominal + wrapAngle(std::atan2(d.y, d.x) * kRadToDeg - nominal);
}

Matrix2D Transform::worldMatrix() const { return frame().matrix; }

Vec3 Transform::position() const {
  WorldFrame f = frame();
  return {f.matrix.origin.x, f.matrix.origin.y, f.z};
}

float Transform::rotation() const { return frame().degrees; }

Vec3 Transform::lossyScale() const {
  WorldFrame f = frame();
  // Lengths lose the sign, so the mirrors are put back from the tracked signs.
  return {f.signX * f.matrix.xAxis.length(), f.signY * f.matrix.yAxis.length(), f.scaleZ};
}

void Transform::setPosition(Vec3 p) {
  if (parent_) {
    Vec2 local = parent_->inverseTransformPoint(p.xy());
    // Depth only adds up along the parents, without scaling, so a plain difference undoes it:
    // world 7 under a parent at 5 is local 2.
    localPosition_ = {local.x, local.y, p.z - parent_->frame().z};
  } else {
    localPosition_ = p;
  }
  written();
}

void Transform::setRotation(float degrees) {
  localRotation_ = parent_ ? localDegreesUnder(parent_->frame(), degrees) : degrees;
  written();
}

void Transform::setPose(Vec3 p, float degrees) {
  if (parent_) {
    WorldFrame pf = parent_->frame();
    Vec2 local = parent_->inverseTransformPoint(p.xy());
    localPosition_ = {local.x, local.y, p.z - pf.z};
    localRotation_ = localDegreesUnder(pf, degrees);
  } else {
    localPosition_ = p;
    localRotation_ = degrees;
  }
  written();
}

// Leaves z alone and calls no listeners, neither here nor on the children; just this transform's
// hasChanged is set.
void Transform::setWorldPoseSilently(Vec2 p, float degrees) {
  if (parent_) {
    Vec2 local = parent_->inverseTransformPoint(p);
    localPosition_.x = local.x;
    localPosition_.y = local.y;
    localRotation_ = localDegreesUnder(parent_->frame(), degrees);
  } else {
    localPosition_.x = p.x;
    localPosition_.y = p.y;
    localRotation_ = degrees;
  }
  hasChanged = true;
}

void Transform::translate(Vec3 delta, Space space) {
  if (space == Space::Self) {
    // The delta is turned but not scaled, so one unit along x moves the object one world unit even
    // when its scale is 2.
    Vec2 d = delta.xy().rotated(rotation());
    setPosition(position() + Vec3{d.x, d.y, delta.z});
  } else {
    setPosition(position() + delta);
  }
}

void Transform::rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

void Transform::rotateAround(Vec2 worldPoint, float degrees) {
  Vec3 p = position();
  // The object swings about the point and turns by the same angle: 90 degrees around the origin
  // takes (1, 0) to (0, 1).
  Vec2 offset = (p.xy() - worldPoint).rotated(degrees);
  setPose({worldPoint.x + offset.x, worldPoint.y + offset.y, p.z}, rotation() + degrees);
}

Vec2 Transform::right() const { return Vec2{1.0f, 0.0f}.rotated(rotation()); }
Vec2 Transform::up() const { return Vec2{0.0f, 1.0f}.rotated(rotation()); }

Vec2 Transform::transformPoint(Vec2 local) const { return frame().matrix.apply(local); }

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
  WorldFrame f = frame();
  Matrix2D inv;
  if (f.matrix.inverse(inv)) return inv.apply(world);
  // A collapsed axis: undo the turn, then the axes that still have a length.
  Vec2 d = (world - f.matrix.origin).rotated(-f.degrees);
  // A collapsed axis gives 0 instead of an infinity, so the point lands on the local origin along
  // that axis.
  return {d.x * safeInverse(f.signX * f.matrix.xAxis.length()), d.y * safeInverse(f.signY * f.matrix.yAxis.length())};
}

// Directions are only turned and keep their length, whereas transformVector also applies scale and
// mirroring.
Vec2 Transform::transformDirection(Vec2 local) const { return local.rotated(rotation()); }
Vec2 Transform::inverseTransformDirection(Vec2 world) const { return world.rotated(-rotation()); }

Vec2 Transform::transformVector(Vec2 local) const { return frame().matrix.applyVector(local); }

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // isChildOf counts the transform itself, so this also refuses making it its own parent.
  if (parent && parent->isChildOf(*this)) return;  // would make a loop
  // World values and the active state depend on the old parent, so they must be read before
  // detaching.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  owner_.world().noteStructureChange();
  if (keepWorldPose) {
    if (parent_) {
      Vec2 local = parent_->inverseTransformPoint(worldPos.xy());
      localPosition_ = {local.x, local.y, worldPos.z - parent_->frame().z};
      localRotation_ = localDegreesUnder(parent_->frame(), worldRot);
      Vec3 ps = parent_->lossyScale();
      // Scale is divided axis by axis, so a world scale of 6 under a parent scale of 2 becomes 3;
      // a collapsed parent axis gives 0.
      localScale_ = {worldScale.x * safeInverse(ps.x), worldScale.y * safeInverse(ps.y),
                     worldScale.z * safeInverse(ps.z)};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  written();
  // Runs once the new parent and pose are set; moving an active object under an inactive parent
  // puts it to sleep here.
  owner_.activeInHierarchyMayHaveChanged(wasActive);
}

// Leaves the local pose as it is and notifies no listeners; setParent does that once the new
// parent is in place.
void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  owner_.world().noteStructureChange();
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

void Transform::written() {
  hasChanged = true;
  owner_.notifyTransformWritten();
  // Children's world poses depend on this one, so the notice goes down the whole subtree, and a
  // write costs more the larger that is.
  for (Transform* child : children_) child->written();
}

}  // namespace platform
