// Ray casts and overlaps: nearest hit, start inside, layer masks, creation order, triggers.
#include <limits>

#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

// Places colliders and queries them straight away, without a single world step, so new colliders
// must be visible to rays and overlaps at once. The blocks have no body and are therefore static;
// layer and trigger flag vary per test.
class QueryTest : public PhysicsTest {
 protected:
  Collider* staticBox(Vec2 at, Vec2 size, int layer = 0, bool trigger = false) {
    SceneObject* o = world.createObject("block");
    o->transform().setPosition(at);
    o->setLayer(layer);
    auto* b = o->addComponent<BoxCollider>();
    b->setSize(size);
    b->setTrigger(trigger);
    return b;
  }
};

TEST_F(QueryTest, RayReportsTheNearestHitWithDistancePointAndNormal) {
  // The far block is created first, so creation order cannot pass for nearness.
  Collider* far = staticBox({6.0f, 0.0f}, {1.0f, 1.0f});
  Collider* near = staticBox({3.0f, 0.0f}, {1.0f, 1.0f}, 4);
  RaycastHit hit = physics->raycast({0.0f, 0.0f}, {2.0f, 0.0f});  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, near);
  // The near block spans x from 2.5 to 3.5. The distance is in world units, not multiples of the
  // direction's length of 2, which would give 1.25.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

  // Clearing bit 4 hides the near block, and the ray goes on to the far one's face at 6 - 0.5 =
  // 5.5.
  RaycastHit masked = physics->raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 100.0f, ~(1u << 4));
  EXPECT_EQ(masked.collider, far);
  EXPECT_NEAR(masked.distance, 5.5f, 1e-4f);
  EXPECT_FALSE(physics->raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f));  // too short
  RaycastHit endless = physics->raycast({0.0f, 0.0f}, {1.0f, 0.0f}, std::numeric_limits<float>::infinity());
  EXPECT_EQ(endless.collider, near);  // infinity: unlimited reach
  EXPECT_NEAR(endless.distance, 2.5f, 0.01f);
  EXPECT_FALSE(physics->raycast({0.0f, 0.0f}, {1.0f, 0.0f}, std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(physics->raycast({0.0f, 0.0f}, {0.0f, 0.0f}));        // no direction
}

TEST_F(QueryTest, RayStartingInsideAColliderReportsItAtDistanceZero) {
  Collider* around = staticBox({0.0f, 0.0f}, {2.0f, 2.0f});
  // Lies on the ray's path, so the surrounding box has to win over a collider further along.
  staticBox({3.0f, 0.0f}, {1.0f, 1.0f});
  RaycastHit hit = physics->raycast({0.5f, 0.0f}, {1.0f, 0.0f});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, around);
  EXPECT_FLOAT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.point, (Vec2{0.5f, 0.0f}));
  // Circles too (Box2D's own ray misses them from inside).
  RigidBody* ball = circle({10.0f, 0.0f}, 1.0f);
  // The ray starts 0.2 from the centre of a circle of radius 1.
  EXPECT_EQ(physics->raycast({10.2f, 0.0f}, {0.0f, 1.0f}).collider, ball->object().getComponent<Collider>());
}

TEST_F(QueryTest, RaysAndOverlapsSeeTriggers) {
  Collider* zone = staticBox({3.0f, 0.0f}, {1.0f, 1.0f}, 0, true);
  EXPECT_EQ(physics->raycast({0.0f, 0.0f}, {1.0f, 0.0f}).collider, zone);
  EXPECT_EQ(physics->overlapPoint({3.0f, 0.0f}), zone);
}

TEST_F(QueryTest, OverlapsListCollidersInCreationOrderWithinTheMask) {
  Collider* first = staticBox({5.0f, 5.0f}, {4.0f, 4.0f});
  Collider* second = staticBox({4.0f, 4.0f}, {1.0f, 1.0f}, 31);
  RigidBody* third = box({4.5f, 4.0f}, {1.0f, 1.0f});
  third->setGravityScale(0.0f);
  Collider* fourth = staticBox({4.2f, 4.2f}, {1.0f, 1.0f}, 2);
  Collider* thirdCollider = third->object().getComponent<Collider>();
  std::vector<Collider*> found;
  // The point lies in all four boxes, for instance in the third, which spans x 4 to 5 and y 3.5 to
  // 4.5. Static and dynamic colliders share one order.
  physics->overlapPointAll({4.2f, 4.1f}, found);
  EXPECT_EQ(found, (std::vector<Collider*>{first, second, thirdCollider, fourth}));
  // The same vector is passed again: results replace what it held rather than being appended.
  physics->overlapPointAll({4.2f, 4.1f}, found, (1u << 31) | (1u << 2));
  EXPECT_EQ(found, (std::vector<Collider*>{second, fourth}));
  EXPECT_EQ(physics->overlapPoint({4.2f, 4.1f}, 1u << 2), fourth);
  EXPECT_EQ(physics->overlapPoint({-4.0f, 0.0f}), nullptr);

  // The first box starts at (3, 3) and is just reached; the second starts at (3.5, 3.5) and is
  // not.
  physics->overlapBoxAll({0.0f, 0.0f}, {6.2f, 6.2f}, 0.0f, found);  // reaches (3.1, 3.1)
  EXPECT_EQ(found, (std::vector<Collider*>{first}));
  // Turned by 45 degrees, the box covers |x| + |y| up to about 4.38, while the corner (3, 3) adds
  // up to 6.
  physics->overlapBoxAll({0.0f, 0.0f}, {6.2f, 6.2f}, 45.0f, found);  // a diamond: misses the corner
  EXPECT_TRUE(found.empty());
  // Other boxes overlap here as well; the mask leaves only the one on layer 31.
  EXPECT_EQ(physics->overlapBox({4.0f, 4.0f}, {0.2f, 0.2f}, 0.0f, 1u << 31), second);
}

}  // namespace
}  // namespace platform::testing
