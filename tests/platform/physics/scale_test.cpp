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

TEST_F(PhysicsTest, CollidersAndBodiesSitWhereTheTransformChainPutsThem) {
  // Mirrored parent, child at (1, 0) turned 30 degrees, grandchild at (1, 0): (-1.866, 0.5).
  SceneObject* mirror = world.createObject("mirror");
  mirror->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
  SceneObject* arm = world.createObject("arm", mirror);
  arm->transform().setLocalPose(Vec2{1.0f, 0.0f}, 30.0f);
  SceneObject* hand = world.createObject("hand", arm);
  hand->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
  auto* rb = hand->addComponent<RigidBody>();
  rb->setGravityScale(0.0f);
  auto* grip = hand->addComponent<BoxCollider>();
  grip->setSize({0.4f, 0.1f});
  EXPECT_NEAR(rb->position().x, -1.8660254f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 0.5f, 1e-4f);
  EXPECT_NEAR(rb->rotation(), -30.0f, 1e-3f);
  // The grip's long side follows the hand's mirrored x axis, (-0.866, 0.5).
  EXPECT_EQ(physics->overlapPoint(hand->transform().transformPoint({0.18f, 0.0f})), grip);
  EXPECT_EQ(physics->overlapPoint(Vec2{-1.8660254f, 0.5f} + Vec2{-0.866f, 0.5f} * 0.18f), grip);
  EXPECT_EQ(physics->overlapPoint(Vec2{-1.8660254f, 0.5f} + Vec2{-0.866f, -0.5f} * 0.18f), nullptr);
  // Stepping writes the body's pose back through the mirror unchanged.
  steps(5);
  EXPECT_NEAR(hand->transform().localPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(hand->transform().localPosition().y, 0.0f, 1e-4f);
  EXPECT_NEAR(hand->transform().localRotation(), 0.0f, 1e-3f);
}

// A box turned 30 degrees under a (2, 1) stretch would be a parallelogram: it keeps its own x axis
// (1.732, 0.5), 1.803 long at 16.1 degrees, and the length of its y axis (-1, 0.866), 1.323.
TEST_F(PhysicsTest, ABoxUnderAShearTakesTheScaleAlongItsOwnAxes) {
  SceneObject* stretch = world.createObject("stretch");
  stretch->transform().setLocalScale({2.0f, 1.0f, 1.0f});
  SceneObject* o = world.createObject("turned", stretch);
  o->transform().setLocalRotation(30.0f);
  auto* box = o->addComponent<BoxCollider>();
  const Vec2 along = Vec2{1.0f, 0.0f}.rotated(16.102114f), across = Vec2{0.0f, 1.0f}.rotated(16.102114f);
  EXPECT_EQ(physics->overlapPoint(along * 0.85f), box);
  EXPECT_EQ(physics->overlapPoint(along * 0.95f), nullptr);
  EXPECT_EQ(physics->overlapPoint(across * 0.62f), box);
  EXPECT_EQ(physics->overlapPoint(across * 0.70f), nullptr);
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
