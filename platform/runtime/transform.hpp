#pragma once
// The pose of a scene object: a 3-D position, a rotation about z in degrees and a 3-D scale, local
// to the parent, with the world values derived through the parent chain (translate, rotate, scale:
// the usual TRS order). Writes tell the object's physics components at once, so bodies follow;
// the physics system writes body poses back through setWorldPoseSilently so it is not told again.
#include <vector>

#include "platform/runtime/math.hpp"

namespace platform {

class SceneObject;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return owner_; }

  // Local values, relative to the parent (or the world for a top-level object).
  Vec3 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }  // degrees, counter-clockwise
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(float degrees);
  void setLocalScale(Vec3 s);
  void setLocalPose(Vec3 p, float degrees);

  // World values.
  Vec3 position() const;
  float rotation() const;      // degrees, not wrapped
  Vec3 lossyScale() const;     // product of the scales up the chain
  void setPosition(Vec3 p);
  void setRotation(float degrees);
  void setPose(Vec3 p, float degrees);

  // Moves by a vector in own axes (Space::Self, scale not applied) or world axes.
  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(float degrees);
  // Turns about a world point by `degrees`.
  void rotateAround(Vec2 worldPoint, float degrees);

  // Axes and point conversions (2-D; z passes through).
  Vec2 right() const;  // world direction of local +x (without scale)
  Vec2 up() const;     // world direction of local +y (without scale)
  Vec2 transformPoint(Vec2 local) const;          // local point to world
  Vec2 inverseTransformPoint(Vec2 world) const;   // world point to local
  Vec2 transformDirection(Vec2 local) const;      // rotation only
  Vec2 inverseTransformDirection(Vec2 world) const;
  Vec2 transformVector(Vec2 local) const;         // rotation and scale

  // Hierarchy. setParent keeps the world pose by default, like a drag in an editor.
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const { return children_.at(static_cast<size_t>(index)); }
  int siblingIndex() const;
  bool isChildOf(const Transform& ancestor) const;  // true for itself too
  Transform* root();

  // Set by every write to this transform or an ancestor; game code clears it.
  bool hasChanged = true;

  // Used by the physics system when it copies a body's pose after a step: no notice goes out.
  void setWorldPoseSilently(Vec2 position, float degrees);

 private:
  friend class SceneObject;
  friend class World;
  void written();  // marks changed and tells listeners, for this transform and every descendant
  void detachFromParent();

  SceneObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace platform
