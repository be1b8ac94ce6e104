// Colliders follow their object's scale: shapes are edited in place (contacts carry on), negative
// scales mirror, and zero or tiny scales are clamped rather than handed to Box2D.
#include <algorithm>
#include <cmath>

#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

TEST_F(PhysicsTest, ColliderFollowsScaleOfItsObjectAndParents) {
  SceneObject* parent = world.createObject("parent");
  SceneObject* o = world.createObject("block", parent);
  o->addComponent<BoxCollider>();
  parent->transform().setLocalScale({2.0f, 3.0f, 1.0f});
  EXPECT_NE(physics->overlapPoint({0.9f, 1.4f}), nullptr);
  EXPECT_EQ(physics->overlapPoint({1.1f, 0.0f}), nullptr);
  o->transform().setLocalScale({0.25f, 0.25f, 0.0f});  // z = 0 is normal
  EXPECT_EQ(physics->overlapPoint({0.3f, 0.0f}), nullptr);
  EXPECT_NE(physics->overlapPoint({0.2f, 0.0f}), nullptr);
}

TEST_F(PhysicsTest, NegativeScaleMirrorsTheShape) {
  SceneObject* o = world.createObject("mirrored");
  auto* box = o->addComponent<BoxCollider>();
  box->setSize({0.5f, 0.5f});
  box->setOffset({1.0f, 0.0f});
  auto* poly = o->addComponent<PolygonCollider>();
  poly->setPoints({{0.0f, 2.0f}, {1.0f, 2.0f}, {0.0f, 3.0f}});
  o->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
  EXPECT_EQ(physics->overlapPoint({-1.0f, 0.0f}), box);
  EXPECT_EQ(physics->overlapPoint({1.0f, 0.0f}), nullptr);
  EXPECT_EQ(physics->overlapPoint({-0.2f, 2.2f}), poly);
  EXPECT_EQ(physics->overlapPoint({0.2f, 2.2f}), nullptr);
}

TEST_F(PhysicsTest, ZeroAndDegenerateScalesNeverAssert) {
  const Vec3 scales[] = {{0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 1.0f}, {-2.0f, -2.0f, 1.0f}, {1e-9f, 1e-9f, 1.0f},
                         {-1e-7f, 3.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
  ground(-2.0f);
  SceneObject* o = world.createObject("everything");
  o->addComponent<RigidBody>();
  o->addComponent<BoxCollider>();
  o->addComponent<CircleCollider>();
  o->addComponent<CapsuleCollider>();
  auto* poly = o->addComponent<PolygonCollider>();
  poly->setPoints({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.4f}, {0.0f, 1.0f}});  // concave
  for (Vec3 s : scales) {
    o->transform().setLocalScale(s);
    steps(3);
    EXPECT_EQ(o->transform().localScale(), s);  // the transform keeps what was written
  }
  // Back at unit scale, the concave polygon's notch stays open.
  EXPECT_EQ(physics->overlapPoint(o->transform().transformPoint({0.5f, 0.8f})), nullptr);
  EXPECT_EQ(physics->overlapPoint(o->transform().transformPoint({0.9f, 0.8f})), poly);
}

TEST_F(PhysicsTest, GrowingColliderKeepsItsContact) {
  ground(0.0f);
  RigidBody* rb = box({0.0f, 0.5f});
  auto* rec = rb->object().addComponent<Recorder>();
  steps(10);
  ASSERT_EQ(rec->begins.size(), 1u);
  for (int i = 1; i <= 30; ++i) {
    float s = 1.0f + 0.02f * i;
    rb->object().transform().setLocalScale({s, s, 1.0f});
    world.step();
  }
  EXPECT_EQ(rec->begins.size(), 1u);
  EXPECT_TRUE(rec->ends.empty());
  EXPECT_NEAR(rb->position().y, 0.8f, 0.05f);  // 1.6 m tall now, still standing on the ground
}

TEST_F(PhysicsTest, ChildColliderJoinsTheNearestParentBody) {
  RigidBody* rb = box({0.0f, 0.0f}, {1.0f, 1.0f}, "body");
  SceneObject* mid = world.createObject("mid", &rb->object());
  SceneObject* leaf = world.createObject("leaf", mid);
  leaf->transform().setLocalPosition({3.0f, 0.0f});
  auto* c = leaf->addComponent<CircleCollider>();
  EXPECT_EQ(c->attachedBody(), rb);
  EXPECT_NEAR(rb->mass(), 1.0f + kPi * 0.25f, 1e-3f);
  // A body added in between takes the collider over; removing it hands it back.
  auto* midBody = mid->addComponent<RigidBody>();
  EXPECT_EQ(c->attachedBody(), midBody);
  world.destroy(midBody);
  EXPECT_EQ(c->attachedBody(), rb);
  rb->setGravityScale(0.0f);
  rb->setAngularVelocity(90.0f);
  steps(50);
  ASSERT_GT(std::fabs(rb->rotation()), 30.0f);
  EXPECT_EQ(physics->overlapPoint(leaf->transform().position().xy()), c);  // the shape turned with the body
}

}  // namespace
}  // namespace platform::testing
