#pragma once
// The pose of a scene object: a 3-D position, a rotation about z in degrees and a 3-D scale, local
// to the parent. The world matrix is the parent's world matrix times the object's own
// translate-rotate-scale (x and y; z only adds up and multiplies along the chain), so a turned
// child under a mirrored or stretched parent lands where the full chain puts it.
//
// World rotation and scale are read back from that matrix along the object's own axes: the
// rotation is the direction of its x axis (not wrapped: the chain's turns add up, a mirror above
// counts them the other way), the scale is the length of each axis, signed by the product of the
// signs written along the chain. Where the chain shears (a turned child under a stretched parent)
// no rotation and scale describe it exactly; these are then the x axis's direction and the axes'
// lengths, which is what colliders and bodies follow.
//
// Writes tell the object's physics components at once, so bodies follow; the physics system writes
// body poses back through setWorldPoseSilently so it is not told again.
#include <vector>

#include "platform/runtime/math.hpp"
#include "platform/runtime/matrix2d.hpp"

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
  Vec3 lossyScale() const;     // along the object's own axes (see the top of this file)
  Matrix2D worldMatrix() const;  // local x, y to world
  void setPosition(Vec3 p);
  void setRotation(float degrees);
  void setPose(Vec3 p, float degrees);

  // Moves by a vector in own axes (Space::Self, scale not applied) or world axes.
  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(float degrees);
  // Turns about a world point by `degrees`.
  void rotateAround(Vec2 worldPoint, float degrees);

  // Axes and point conversions (2-D; z passes through).
  Vec2 right() const;  // world direction of local +x (without scale, so without a mirror's flip)
  Vec2 up() const;     // world direction of local +y (without scale)
  Vec2 transformPoint(Vec2 local) const;          // local point to world (the world matrix)
  Vec2 inverseTransformPoint(Vec2 world) const;   // world point to local
  Vec2 transformDirection(Vec2 local) const;      // rotation only
  Vec2 inverseTransformDirection(Vec2 world) const;
  Vec2 transformVector(Vec2 local) const;         // the world matrix without its origin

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
  // The world values in one walk up the chain.
  struct WorldFrame {
    Matrix2D matrix;
    float degrees = 0.0f;             // world rotation, not wrapped
    float signX = 1.0f, signY = 1.0f;  // signs of the scales written along the chain
    float z = 0.0f, scaleZ = 1.0f;
  };
  WorldFrame frame() const;
  // The local rotation that gives `worldDegrees` under a parent of world frame `parent`.
  static float localDegreesUnder(const WorldFrame& parent, float worldDegrees);
  void written();  // marks changed and tells listeners, for this transform and every descendant
  void detachFromParent();

  SceneObject& owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0.0f;
  Vec3 localScale_{1.0f, 1.0f, 1.0f};
  // cos and sin of localRotation_, refreshed when it no longer matches the degrees they were for.
  mutable float trigDegrees_ = 0.0f, cos_ = 1.0f, sin_ = 0.0f;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace platform
