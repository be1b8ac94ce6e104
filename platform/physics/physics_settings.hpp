#pragma once
// Tunables and fixed texts of the physics service, in one place.
#include <cstddef>
#include <cstdint>

namespace platform::physics_settings {

constexpr float kDefaultGravityY = -9.81f;    // metres per second squared
constexpr int kVelocityIterations = 8;        // solver passes per step
constexpr int kPositionIterations = 3;
constexpr float kDefaultDensity = 1.0f;       // kilograms per square metre (triggers carry none)
constexpr float kDefaultFriction = 0.4f;
constexpr float kDefaultRestitution = 0.0f;
constexpr int kMaxPolygonPoints = 8;          // Box2D's limit for one convex shape
constexpr float kMinShapeSize = 0.005f;       // metres: smaller sizes are clamped (Box2D asserts on them)
constexpr float kUnlimitedRayDistance = 100000.0f;  // metres: "unlimited" reach is a long finite ray
constexpr float kFrozenMassFactor = 1.0e6f;   // a position-frozen body weighs this much more
constexpr float kAnchorTolerance = 1.0e-5f;   // metres: anchor changes below this keep the joint
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr int kLayerCount = 32;
// Room made when a physics world starts, so that a fight's steps do not grow the lists: contact
// pairs alive at once, and colliders a query finds at once.
constexpr size_t kReservedContactPairs = 1024;
constexpr size_t kReservedQueryResults = 256;
constexpr size_t kReservedShapesPerCollider = 4;  // a capsule is three
constexpr int kReservedBox2DContacts = 1024;      // shape pairs whose boxes overlap at once

// Log texts.
constexpr const char* kLogNoPhysicsWorld = "physics: no PhysicsWorld in this world; the component does nothing";
constexpr const char* kLogBadPolygon = "physics: polygon collider needs at least three distinct points; no shape made";

}  // namespace platform::physics_settings
