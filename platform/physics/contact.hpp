#pragma once
// What a contact hook receives, and what a ray cast returns.
#include "platform/runtime/math.hpp"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// One side's view of a solid contact between two colliders. The point, the normal and the relative
// velocity are taken when the contact begins, before the solver removes most of the approach speed;
// stay and end hooks carry the same values.
struct Contact {
  Collider* collider = nullptr;      // the collider on the receiving side
  Collider* other = nullptr;         // the collider touched
  RigidBody* body = nullptr;         // the receiving collider's body (null: a collider without body)
  RigidBody* otherBody = nullptr;    // the other collider's body (null: a collider without body)
  Vec2 point;                        // world point of the first touching point, metres
  Vec2 normal;                       // unit normal pointing from the other collider towards this one
  Vec2 relativeVelocity;             // this side's velocity minus the other's at the point, m/s

  SceneObject& otherObject() const;  // the other collider's object
};

// The nearest hit of a ray cast; `collider` is null when nothing was hit.
struct RaycastHit {
  Collider* collider = nullptr;
  RigidBody* body = nullptr;  // the collider's body, null for a collider without body
  Vec2 point;                 // world point hit, metres (the origin for a ray starting inside)
  Vec2 normal;                // surface normal at the point (minus the ray direction when inside)
  float distance = 0.0f;      // metres from the origin
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
