// The 32-layer collision matrix, and what a layer change does to contacts and queries.
#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

TEST_F(PhysicsTest, MatrixDecidesWhichLayersTouchAcrossAll32) {
  struct Case {
    int groundLayer, boxLayer;
    bool collide;
  };
  const Case cases[] = {{0, 0, true}, {31, 30, false}, {30, 31, false}, {31, 31, true}, {16, 17, false}, {17, 20, true}};
  physics->setLayersCollide(31, 30, false);
  physics->setLayersCollide(17, 16, false);
  EXPECT_FALSE(physics->layersCollide(30, 31));  // both directions
  EXPECT_EQ(physics->layerCollisionMask(16) & (1u << 17), 0u);
  float x = 0.0f;
  for (const Case& c : cases) {
    BoxCollider* slab = ground(0.0f, 2.0f);
    slab->object().transform().setPosition({x, -0.5f});
    slab->object().setLayer(c.groundLayer);
    RigidBody* rb = box({x, 1.0f});
    rb->object().setLayer(c.boxLayer);
    x += 10.0f;
    steps(60);
    if (c.collide)
      EXPECT_NEAR(rb->position().y, 0.5f, 0.02f) << c.groundLayer << "/" << c.boxLayer;
    else
      EXPECT_LT(rb->position().y, -1.0f) << c.groundLayer << "/" << c.boxLayer;
  }
}

TEST_F(PhysicsTest, LayerChangeCountsForQueriesAtOnceAndContactsFromNextStep) {
  physics->setLayersCollide(0, 7, false);
  ground(0.0f);
  RigidBody* rb = box({0.0f, 0.5f});
  auto* rec = rb->object().addComponent<Recorder>();
  steps(10);
  ASSERT_EQ(rec->begins.size(), 1u);

  rb->object().setLayer(7);
  EXPECT_NE(physics->overlapPoint({0.0f, 0.5f}, 1u << 7), nullptr);
  EXPECT_EQ(physics->overlapPoint({0.0f, 0.5f}, 1u << 0), nullptr);
  EXPECT_TRUE(rec->ends.empty());
  world.step();
  EXPECT_EQ(rec->ends.size(), 1u);
  EXPECT_EQ(rec->begins.size(), 1u);  // layer 7 passes through the ground
  steps(30);
  EXPECT_LT(rb->position().y, 0.0f);

  // Back on a layer that touches: a fresh begin, even while still overlapping.
  rb->object().setLayer(0);
  rb->setPosition({0.0f, 0.45f});
  world.step();
  EXPECT_EQ(rec->begins.size(), 2u);
}

}  // namespace
}  // namespace platform::testing
