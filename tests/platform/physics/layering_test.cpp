// Box2D stays inside the physics service: its public headers (what game code includes) bring in no
// Box2D header and offer no Box2D type.
#include <gtest/gtest.h>

#include "platform/physics/physics.hpp"

#if defined(BOX2D_H) || defined(B2_MATH_H) || defined(B2_BODY_H) || defined(B2_WORLD_H)
constexpr bool kBox2DIncluded = true;
#else
constexpr bool kBox2DIncluded = false;
#endif

namespace platform {
namespace {

TEST(PhysicsLayering, PublicHeadersIncludeNoBox2D) { EXPECT_FALSE(kBox2DIncluded); }

// What once handed Box2D's world, bodies and fixtures out.
template <class T>
concept HandsOutWorld = requires(T& t) { t.b2(); };
template <class T>
concept HandsOutAnchor = requires(T& t) { t.worldAnchor(); };
template <class T>
concept HandsOutBody = requires(T& t) { t.ensureBody(); };
template <class T>
concept HandsOutHost = requires(T& t) { t.hostBody(); };
template <class T>
concept ReadsFixtures = requires { T::fromFixture(nullptr); };

TEST(PhysicsLayering, NoBox2DHandleIsPublic) {
  EXPECT_FALSE(HandsOutWorld<PhysicsWorld>);
  EXPECT_FALSE(HandsOutAnchor<PhysicsWorld>);
  EXPECT_FALSE(HandsOutWorld<RigidBody>);
  EXPECT_FALSE(HandsOutBody<RigidBody>);
  EXPECT_FALSE(HandsOutHost<Collider>);
  EXPECT_FALSE(ReadsFixtures<Collider>);
}

}  // namespace
}  // namespace platform
