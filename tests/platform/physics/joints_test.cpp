// Hinge, fixed and distance joints on hand-worked set-ups.
#include <algorithm>
#include <cmath>

#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

class JointTest : public PhysicsTest {
 protected:
  // A 2 m bar from the world point (0, 0) to (2, 0), hinged at its left end.
  HingeJoint* pendulum() {
    World::BuildScope authoring(world);  // hooks wait until the authored values are in
    bar = box({1.0f, 0.0f}, {2.0f, 0.2f}, "bar");
    auto* hinge = bar->object().addComponent<HingeJoint>();
    hinge->setAnchor({-1.0f, 0.0f});
    return hinge;
  }
  RigidBody* bar = nullptr;
};

TEST_F(JointTest, HingeLimitsStopTheFallAndTheAngleIsLive) {
  HingeJoint* hinge = pendulum();
  EXPECT_TRUE(hinge->inSimulation());
  EXPECT_FLOAT_EQ(hinge->connectedAnchor().x, 0.0f);  // taken where the anchor was: a world point
  hinge->setLimits(-30.0f, 30.0f);
  hinge->setUseLimits(true);
  steps(150);
  EXPECT_NEAR(hinge->jointAngle(), -30.0f, 1.0f);  // swung down clockwise onto the lower limit
  EXPECT_NEAR(bar->rotation(), -30.0f, 1.0f);
  hinge->setLimits(-90.0f, 90.0f);
  steps(200);
  EXPECT_NEAR(hinge->jointAngle(), -90.0f, 1.5f);
  // The pivot holds.
  Vec2 pivot = bar->object().transform().transformPoint({-1.0f, 0.0f});
  EXPECT_NEAR(pivot.x, 0.0f, 0.01f);
  EXPECT_NEAR(pivot.y, 0.0f, 0.01f);
}

TEST_F(JointTest, HingeMotorTurnsAtItsSpeed) {
  physics->setGravity({0.0f, 0.0f});
  HingeJoint* hinge = pendulum();
  hinge->setMaxMotorTorque(10000.0f);
  hinge->setMotorSpeed(90.0f);
  hinge->setUseMotor(true);
  steps(50);  // one second
  EXPECT_NEAR(hinge->jointAngle(), 90.0f, 2.0f);
  EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 1.0f);
}

TEST_F(JointTest, DisabledHingeLetsGoAndComesBackWithItsReferenceAngle) {
  HingeJoint* hinge = pendulum();
  hinge->setEnabled(false);
  EXPECT_FALSE(hinge->inSimulation());
  steps(20);
  EXPECT_LT(bar->position().y, -0.3f);  // falls freely
  // Put the bar back at 45 degrees about the pivot, then switch the hinge on again.
  bar->setVelocity({});
  bar->setAngularVelocity(0.0f);
  bar->object().transform().setPose(Vec2{1.0f, 0.0f}.rotated(45.0f), 45.0f);
  hinge->setEnabled(true);
  EXPECT_TRUE(hinge->inSimulation());
  EXPECT_NEAR(hinge->jointAngle(), 45.0f, 1e-3f);  // not reset to zero
}

TEST_F(JointTest, MovingTheAnchorKeepsTheConnectedAnchor) {
  physics->setGravity({0.0f, 0.0f});
  HingeJoint* hinge = pendulum();
  hinge->setAnchor({-0.5f, 0.0f});  // the world pivot (0, 0) is held: the bar is pulled over
  EXPECT_FLOAT_EQ(hinge->connectedAnchor().x, 0.0f);
  steps(100);
  EXPECT_NEAR(bar->position().x, 0.5f, 0.02f);
  EXPECT_NEAR(bar->position().y, 0.0f, 0.02f);
}

TEST_F(JointTest, HingeReconnectsToAnotherBody) {
  physics->setGravity({0.0f, 0.0f});
  HingeJoint* hinge = pendulum();
  RigidBody* cart = box({-3.0f, 0.0f}, {0.5f, 0.5f}, "cart");
  cart->setBodyType(BodyType::Kinematic);
  hinge->setConnectedBody(cart);
  EXPECT_EQ(hinge->connectedBody(), cart);
  cart->setVelocity({0.0f, 1.0f});
  steps(50);
  // The bar's pivot rides along with the cart, 3 m to its right at first.
  Vec2 pivot = bar->object().transform().transformPoint({-1.0f, 0.0f});
  Vec2 held = cart->object().transform().transformPoint(hinge->connectedAnchor());
  EXPECT_NEAR(pivot.x, held.x, 0.01f);
  EXPECT_NEAR(pivot.y, held.y, 0.01f);
  EXPECT_NEAR(pivot.y, 1.0f, 0.02f);
}

TEST_F(JointTest, HingeAddedAtRunTimeJoinsTheSamePointsWhicheverIsGivenFirst) {
  // Bars from (0, y) to (2, y), hinged at their left ends to a static post at (-1, y): the post's
  // own point (1, 0). Nothing pulls, so each bar stays put.
  physics->setGravity({0.0f, 0.0f});
  for (bool bodyFirst : {true, false}) {
    SCOPED_TRACE(bodyFirst ? "connected body first" : "anchor first");
    float y = bodyFirst ? 0.0f : 5.0f;
    RigidBody* post = box({-1.0f, y}, {0.2f, 0.2f}, "post");
    post->setBodyType(BodyType::Static);
    RigidBody* arm = box({1.0f, y}, {2.0f, 0.2f}, "arm");
    auto* hinge = arm->object().addComponent<HingeJoint>();  // made at once, to the world
    if (bodyFirst) hinge->setConnectedBody(post);
    hinge->setAnchor({-1.0f, 0.0f});
    if (!bodyFirst) hinge->setConnectedBody(post);
    EXPECT_NEAR(hinge->connectedAnchor().x, 1.0f, 1e-5f);
    EXPECT_NEAR(hinge->connectedAnchor().y, 0.0f, 1e-5f);
    steps(50);
    EXPECT_NEAR(arm->position().x, 1.0f, 0.01f);
    EXPECT_NEAR(arm->position().y, y, 0.01f);
  }
}

TEST_F(JointTest, ScalingTheConnectedObjectScalesTheConnectedAnchor) {
  physics->setGravity({0.0f, 0.0f});
  RigidBody* post = box({0.0f, 0.0f}, {0.2f, 0.2f}, "post");
  post->setBodyType(BodyType::Static);
  RigidBody* arm;
  {
    World::BuildScope authoring(world);
    arm = box({2.0f, 0.0f}, {2.0f, 0.2f}, "arm");
    auto* hinge = arm->object().addComponent<HingeJoint>();
    hinge->setConnectedBody(post);
    hinge->setAnchor({-1.0f, 0.0f});  // the post's point (1, 0)
  }
  post->object().transform().setLocalScale({2.0f, 2.0f, 1.0f});  // that point is now at (2, 0)
  steps(100);
  Vec2 pivot = arm->object().transform().transformPoint({-1.0f, 0.0f});
  EXPECT_NEAR(pivot.x, 2.0f, 0.02f);
  EXPECT_NEAR(pivot.y, 0.0f, 0.02f);
}

TEST_F(JointTest, HingeWhoseConnectedBodyIsDestroyedJoinsTheWorldWhereTheAnchorWas) {
  RigidBody* post = box({-3.0f, 0.0f}, {0.2f, 0.2f}, "post");
  post->setBodyType(BodyType::Static);
  HingeJoint* hinge = pendulum();  // the bar's left end, world (0, 0)
  hinge->setConnectedBody(post);
  EXPECT_NEAR(hinge->connectedAnchor().x, 3.0f, 1e-5f);  // in the post's frame
  steps(5);
  world.destroy(&post->object());
  EXPECT_FALSE(hinge->inSimulation());
  EXPECT_EQ(hinge->connectedBody(), nullptr);
  hinge->setEnabled(false);
  hinge->setEnabled(true);
  EXPECT_TRUE(hinge->inSimulation());
  Vec2 held = hinge->connectedAnchor();
  Vec2 pivot = bar->object().transform().transformPoint({-1.0f, 0.0f});
  EXPECT_NEAR(held.x, pivot.x, 1e-3f);  // a world point now, where the anchor was
  EXPECT_NEAR(held.y, pivot.y, 1e-3f);
  steps(100);  // it swings about that point
  pivot = bar->object().transform().transformPoint({-1.0f, 0.0f});
  EXPECT_NEAR(pivot.x, held.x, 0.01f);
  EXPECT_NEAR(pivot.y, held.y, 0.01f);
  EXPECT_LT(bar->position().y, -0.5f);
}

TEST_F(JointTest, FixedJointKeepsTheRelativePose) {
  physics->setGravity({0.0f, 0.0f});
  RigidBody* a = box({0.0f, 0.0f}, {1.0f, 1.0f}, "a");
  RigidBody* b = box({2.0f, 0.0f}, {1.0f, 1.0f}, "b");
  b->object().addComponent<FixedJoint>()->setConnectedBody(a);
  a->addImpulse({0.0f, 2.0f});
  a->addAngularImpulse(0.5f);
  steps(50);
  float turn = a->rotation();
  EXPECT_GT(std::fabs(turn), 1.0f);
  EXPECT_NEAR(b->rotation(), turn, 0.5f);
  Vec2 expected = a->object().transform().transformPoint({2.0f, 0.0f});
  EXPECT_NEAR(b->position().x, expected.x, 0.02f);
  EXPECT_NEAR(b->position().y, expected.y, 0.02f);
}

TEST_F(JointTest, DistanceJointKeepsItsLength) {
  RigidBody* weight = circle({2.0f, 0.0f}, 0.2f, "weight");
  auto* rope = weight->object().addComponent<DistanceJoint>();  // to the world point under it
  EXPECT_NEAR(rope->distance(), 0.0f, 1e-5f);
  rope->setConnectedAnchor({0.0f, 0.0f});
  rope->setDistance(2.0f);
  float lowest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    world.step();
    ASSERT_NEAR(weight->position().length(), 2.0f, 0.02f) << "step " << i;
    lowest = std::min(lowest, weight->position().y);
  }
  EXPECT_LT(lowest, -1.9f);  // it swung through the bottom
}

}  // namespace
}  // namespace platform::testing
