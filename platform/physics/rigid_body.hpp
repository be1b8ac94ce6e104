#pragma once
// A rigid body: the Box2D body of an object, its type, mass, drag, constraints, forces and moves.
// Angles are degrees and angular velocities degrees per second at this interface; forces are
// newtons, torques newton-metres. See rigid_body.cpp for the notes on moves and position freeze.
#include <cstdint>
#include <vector>

#include "platform/physics/box2d_types.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/transform.hpp"

namespace platform {

class Collider;
class Joint;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

// Constraint bits: rotation frozen, position frozen, or both.
enum class Constraints : uint8_t { None = 0, FreezeRotation = 1, FreezePosition = 2, FreezeAll = 3 };
constexpr Constraints operator|(Constraints a, Constraints b) {
  return static_cast<Constraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr Constraints operator&(Constraints a, Constraints b) {
  return static_cast<Constraints>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr Constraints operator^(Constraints a, Constraints b) {
  return static_cast<Constraints>(static_cast<uint8_t>(a) ^ static_cast<uint8_t>(b));
}
constexpr Constraints operator~(Constraints a) { return static_cast<Constraints>(~static_cast<uint8_t>(a) & 3u); }
constexpr bool any(Constraints c) { return c != Constraints::None; }

class RigidBody : public Component {
 public:
  // ---- Kind and material
  BodyType bodyType() const { return type_; }
  void setBodyType(BodyType type);  // at run time too; contacts end and begin again
  float mass() const;               // kilograms
  void setMass(float kilograms);    // fixes the mass: later collider changes keep it
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  float linearDrag() const { return linearDrag_; }  // per second
  void setLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  // A switched-off body leaves the simulation, keeping its velocity and constraints.
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  // ---- Constraints
  Constraints constraints() const { return constraints_; }
  void setConstraints(Constraints c);
  void addConstraints(Constraints c) { setConstraints(constraints_ | c); }
  void removeConstraints(Constraints c) { setConstraints(constraints_ & ~c); }

  // ---- Forces (dynamic bodies only). A continuous force changes the velocity by
  // force / mass x step length in the next step; an impulse changes it at once.
  void addForce(Vec2 force, Space space = Space::World);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint);
  void addImpulse(Vec2 impulse, Space space = Space::World);
  void addImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
  void addTorque(float torque);                // newton-metres, over the next step
  void addAngularImpulse(float impulse);       // newton-metre-seconds, at once

  // ---- Velocities
  Vec2 velocity() const;                       // metres per second
  void setVelocity(Vec2 velocity);
  float angularVelocity() const;               // degrees per second
  void setAngularVelocity(float degreesPerSecond);
  Vec2 pointVelocity(Vec2 worldPoint) const;   // velocity of a world point fixed to the body

  // ---- Pose
  Vec2 position() const;                       // world position of the object, metres
  float rotation() const;                      // world rotation, degrees (not wrapped)
  Vec2 worldCenterOfMass() const;
  void setPosition(Vec2 position);             // at once, keeping velocities
  void setRotation(float degrees);             // at once
  // Moves to a target in the next step; a later request in the same step replaces an earlier one.
  void movePosition(Vec2 target);
  void moveRotation(float degrees);

  // ---- Hooks
  void onBuilt() override;  // room for its colliders
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;
  void onTransformWritten() override;

  // ---- Engine side
  void colliderAttached(Collider& c);
  void colliderDetached(Collider& c);
  void refreshMass();
  // Per-step work, called by the physics world in its written order.
  void beginStep(float dt);       // position freeze, requested moves
  bool endStep(float dt);         // velocities after a move, position freeze; true: keep listed
  void copyPoseToTransform();
  int hierarchyDepth() const { return depth_; }
  // Joints whose connected body this is: they follow its scale and hear of its end.
  void jointConnected(Joint& joint);
  void jointDisconnected(const Joint& joint);

 private:
  friend class Collider;
  friend class Joint;
  friend class PhysicsWorld;
  friend b2Body* box2dBody(const RigidBody& body);
  b2Body* ensureBody();           // creates the Box2D body on first use (null without physics)
  bool frozenPosition() const { return any(constraints_ & Constraints::FreezePosition); }
  bool frozenRotation() const { return any(constraints_ & Constraints::FreezeRotation); }
  bool dynamic() const { return body_ && type_ == BodyType::Dynamic; }
  void syncFromTransform();
  void updateEnabled();
  void recordForce(Vec2 force, float torque);
  void queueStepWork();
  int computeDepth() const;

  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider*> colliders_;   // colliders whose shapes are on this body
  std::vector<Ref<Joint>> connectedJoints_;
  BodyType type_ = BodyType::Dynamic;
  Constraints constraints_ = Constraints::None;
  float mass_ = 1.0f;
  bool massSet_ = false;
  float autoMass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float linearDrag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool simulated_ = true;
  int depth_ = 0;
  int listedDepth_ = -1;   // the physics world's level it is listed in (-1: not listed)
  size_t listIndex_ = 0;   // its place in that level
  size_t stepIndex_ = 0;   // its place in the step list while inStepList_
  const Transform* parent_ = nullptr;  // parent at the last check, for the hierarchy order

  // Moves and turns requested for the next step, and what the step saved to restore after it.
  bool moveQueued_ = false, turnQueued_ = false, inStepList_ = false;
  bool moving_ = false, turning_ = false;
  Vec2 moveTarget_;
  float turnTarget_ = 0.0f;       // degrees
  Vec2 savedVelocity_;
  float savedAngularVelocity_ = 0.0f;
  // Forces applied since the last step (world), so a move restores velocity plus their effect.
  Vec2 forceSum_;
  float torqueSum_ = 0.0f;
  // Position freeze: the pose held.
  Vec2 frozenAt_;
  float frozenAngle_ = 0.0f;
};

}  // namespace platform
