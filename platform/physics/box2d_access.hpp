#pragma once
// Box2D behind the physics service, for the service's own sources, benchmarks and tests: never
// included by game code, which sees only the forward declarations of the public headers.
#include <box2d/box2d.h>

#include "platform/runtime/math.hpp"

namespace platform {

class Collider;
class PhysicsWorld;
class RigidBody;

// The Box2D world of a physics service (a benchmark copies its bodies into a bare world).
b2World& box2dWorld(PhysicsWorld& physics);
// A rigid body's Box2D body, null before it has one or without physics.
b2Body* box2dBody(const RigidBody& body);
// The collider that owns a Box2D fixture, null for foreign fixtures.
inline Collider* colliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

inline b2Vec2 toB2(Vec2 v) { return b2Vec2(v.x, v.y); }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace platform
