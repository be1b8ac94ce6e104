#include "platform/runtime/transform.hpp"

#include <algorithm>

#include "platform/runtime/scene_object.hpp"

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
  localPosition_ = p;
  localRotation_ = degrees;
  written();
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  Vec2 p = parent_->transformPoint(localPosition_.xy());
  return {p.x, p.y, parent_->position().z + localPosition_.z};
}

float Transform::rotation() const {
  return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec3 p) {
  if (parent_) {
    Vec2 local = parent_->inverseTransformPoint(p.xy());
    localPosition_ = {local.x, local.y, p.z - parent_->position().z};
  } else {
    localPosition_ = p;
  }
  written();
}

void Transform::setRotation(float degrees) {
  localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
  written();
}

void Transform::setPose(Vec3 p, float degrees) {
  if (parent_) {
    Vec2 local = parent_->inverseTransformPoint(p.xy());
    localPosition_ = {local.x, local.y, p.z - parent_->position().z};
    localRotation_ = degrees - parent_->rotation();
  } else {
    localPosition_ = p;
    localRotation_ = degrees;
  }
  written();
}

void Transform::setWorldPoseSilently(Vec2 p, float degrees) {
  if (parent_) {
    Vec2 local = parent_->inverseTransformPoint(p);
    localPosition_.x = local.x;
    localPosition_.y = local.y;
    localRotation_ = degrees - parent_->rotation();
  } else {
    localPosition_.x = p.x;
    localPosition_.y = p.y;
    localRotation_ = degrees;
  }
  hasChanged = true;
}

void Transform::translate(Vec3 delta, Space space) {
  if (space == Space::Self) {
    Vec2 d = delta.xy().rotated(rotation());
    setPosition(position() + Vec3{d.x, d.y, delta.z});
  } else {
    setPosition(position() + delta);
  }
}

void Transform::rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }

void Transform::rotateAround(Vec2 worldPoint, float degrees) {
  Vec3 p = position();
  Vec2 offset = (p.xy() - worldPoint).rotated(degrees);
  setPose({worldPoint.x + offset.x, worldPoint.y + offset.y, p.z}, rotation() + degrees);
}

Vec2 Transform::right() const { return Vec2{1.0f, 0.0f}.rotated(rotation()); }
Vec2 Transform::up() const { return Vec2{0.0f, 1.0f}.rotated(rotation()); }

Vec2 Transform::transformPoint(Vec2 local) const {
  Vec3 s = lossyScale();
  Vec2 scaled{local.x * s.x, local.y * s.y};
  return position().xy() + scaled.rotated(rotation());
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
  Vec3 s = lossyScale();
  Vec2 d = (world - position().xy()).rotated(-rotation());
  return {d.x * safeInverse(s.x), d.y * safeInverse(s.y)};
}

Vec2 Transform::transformDirection(Vec2 local) const { return local.rotated(rotation()); }
Vec2 Transform::inverseTransformDirection(Vec2 world) const { return world.rotated(-rotation()); }

Vec2 Transform::transformVector(Vec2 local) const {
  Vec3 s = lossyScale();
  return Vec2{local.x * s.x, local.y * s.y}.rotated(rotation());
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a loop
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    if (parent_) {
      Vec2 local = parent_->inverseTransformPoint(worldPos.xy());
      localPosition_ = {local.x, local.y, worldPos.z - parent_->position().z};
      localRotation_ = worldRot - parent_->rotation();
      Vec3 ps = parent_->lossyScale();
      localScale_ = {worldScale.x * safeInverse(ps.x), worldScale.y * safeInverse(ps.y),
                     worldScale.z * safeInverse(ps.z)};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  written();
  owner_.activeInHierarchyMayHaveChanged(wasActive);
}

void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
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
  for (Transform* child : children_) child->written();
}

}  // namespace platform
