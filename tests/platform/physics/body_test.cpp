// Rigid bodies: moves and turns, constraints, mass, forces, types, the simulated switch.
#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

TEST_F(PhysicsTest, LaterMoveReplacesEarlierAndVelocityIsKept) {
  RigidBody* rb = circle({0.0f, 10.0f});
  rb->setVelocity({3.0f, 0.0f});
  rb->setLinearDrag(5.0f);
  rb->movePosition({4.0f, 10.0f});
  rb->movePosition({1.0f, 11.0f});
  world.step();
  EXPECT_NEAR(rb->position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 11.0f, 1e-4f);
  // Neither gravity nor drag acted on the move, and the move left nothing behind.
  EXPECT_NEAR(rb->velocity().x, 3.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-5f);
  EXPECT_NEAR(rb->object().transform().position().y, 11.0f, 1e-4f);

  world.step();  // no move: plain physics again (drag and gravity back)
  EXPECT_LT(rb->velocity().y, -0.1f);
  EXPECT_LT(rb->velocity().x, 3.0f);
}

TEST_F(PhysicsTest, ForcesStillActOnAMovedBody) {
  RigidBody* rb = circle({0.0f, 0.0f});
  rb->setMass(2.0f);
  rb->movePosition({1.0f, 0.0f});
  rb->addForce({10.0f, 0.0f});
  world.step();
  EXPECT_NEAR(rb->velocity().x, 10.0f / 2.0f * dt(), 1e-4f);
}

TEST_F(PhysicsTest, TurnSetsOnlyThatStepsSpinAndGravityStillActs) {
  RigidBody* rb = box({0.0f, 10.0f});
  rb->setAngularVelocity(30.0f);
  rb->moveRotation(10.0f);
  world.step();
  EXPECT_NEAR(rb->rotation(), 10.0f, 1e-3f);
  EXPECT_NEAR(rb->angularVelocity(), 30.0f, 1e-3f);
  EXPECT_NEAR(rb->velocity().y, -9.81f * dt(), 1e-4f);  // a balancing fighter still falls
}

TEST_F(PhysicsTest, SettingPoseOutrightTakesEffectAtOnce) {
  RigidBody* rb = box({0.0f, 0.0f});
  rb->setPosition({2.0f, 3.0f});
  rb->setRotation(45.0f);
  EXPECT_EQ(rb->position(), (Vec2{2.0f, 3.0f}));
  EXPECT_NEAR(rb->object().transform().rotation(), 45.0f, 1e-4f);
  EXPECT_EQ(physics->overlapPoint({2.0f, 3.6f}), rb->object().getComponent<Collider>());  // the turned corner
}

TEST_F(PhysicsTest, ConstraintBitsAddAndRemoveKeepingTheRest) {
  struct Case {
    Constraints start, add, remove, expected;
  };
  const Case cases[] = {
      {Constraints::None, Constraints::FreezeRotation, Constraints::None, Constraints::FreezeRotation},
      {Constraints::FreezePosition, Constraints::FreezeRotation, Constraints::None, Constraints::FreezeAll},
      {Constraints::FreezeAll, Constraints::None, Constraints::FreezeRotation, Constraints::FreezePosition},
      {Constraints::FreezeRotation, Constraints::None, Constraints::FreezeRotation, Constraints::None},
  };
  for (const Case& c : cases) {
    RigidBody* rb = box({0.0f, 5.0f});
    rb->setConstraints(c.start);
    rb->addConstraints(c.add);
    rb->removeConstraints(c.remove);
    EXPECT_EQ(rb->constraints(), c.expected);
  }
}

TEST_F(PhysicsTest, FrozenRotationIgnoresSpinAndTorque) {
  RigidBody* rb = box({0.0f, 5.0f});
  rb->addConstraints(Constraints::FreezeRotation);
  rb->setAngularVelocity(90.0f);
  rb->addTorque(100.0f);
  steps(10);
  EXPECT_FLOAT_EQ(rb->rotation(), 0.0f);
  EXPECT_LT(rb->velocity().y, 0.0f);  // it still falls
}

TEST_F(PhysicsTest, AllFrozenBodyStaysPutYetCollidesAndIsNotPushed) {
  BoxCollider* slab = ground(0.0f);
  RigidBody* frozen = box({0.0f, 0.45f});  // sunk 5 cm into the ground
  frozen->setConstraints(Constraints::FreezeAll);
  auto* rec = frozen->object().addComponent<Recorder>();
  RigidBody* falling = box({0.2f, 3.0f});
  steps(120);
  ASSERT_FALSE(rec->begins.empty());  // it still touches static ground
  bool touchedGround = false, touchedFalling = false;
  for (const Contact& c : rec->begins) {
    touchedGround |= c.other == slab;
    touchedFalling |= c.otherBody == falling;
  }
  EXPECT_TRUE(touchedGround);
  EXPECT_TRUE(touchedFalling);
  EXPECT_NEAR(frozen->position().x, 0.0f, 1e-5f);
  EXPECT_NEAR(frozen->position().y, 0.45f, 1e-5f);
  EXPECT_FLOAT_EQ(frozen->rotation(), 0.0f);
  EXPECT_EQ(frozen->velocity(), (Vec2{}));
  EXPECT_GT(falling->position().y, 0.9f);  // resting on the frozen box
  EXPECT_NEAR(frozen->mass(), 1.0f, 1e-5f);  // reads its own mass, not the freeze's weight
}

// A 1 m box of 1 kg has I = 1/6 kg m^2: 1 N m for one 0.02 s step turns it at 0.12 rad/s, 6.875
// deg/s; at 2 kg, half that. Freezing the position must not change it.
TEST_F(PhysicsTest, PositionFrozenBodyTurnsUnderTorqueAsAFreeBodyDoes) {
  struct Case {
    Constraints constraints;
    float mass;  // 0: from the collider
    float degreesPerSecond;
  };
  const Case cases[] = {
      {Constraints::None, 0.0f, 6.8754935f},
      {Constraints::FreezePosition, 0.0f, 6.8754935f},
      {Constraints::FreezePosition, 2.0f, 3.4377468f},
  };
  for (const Case& c : cases) {
    RigidBody* rb = box({0.0f, 5.0f});
    rb->setGravityScale(0.0f);
    rb->setAngularDrag(0.0f);
    if (c.mass > 0.0f) rb->setMass(c.mass);
    rb->setConstraints(c.constraints);
    rb->addTorque(1.0f);
    world.step();
    EXPECT_NEAR(rb->angularVelocity(), c.degreesPerSecond, 1e-3f) << "mass " << c.mass;
    steps(10);  // it keeps turning, held in place
    EXPECT_NEAR(rb->rotation(), c.degreesPerSecond * 11.0f * dt(), 1e-2f);
    EXPECT_NEAR(rb->position().y, 5.0f, 1e-5f);
    world.destroy(&rb->object());
  }
}

TEST_F(PhysicsTest, SetMassSurvivesColliderChangesAndAutoMassFollowsThem) {
  RigidBody* rb = box({0.0f, 0.0f}, {2.0f, 1.0f});
  EXPECT_NEAR(rb->mass(), 2.0f, 1e-4f);  // density 1: 2 m^2
  auto* extra = rb->object().addComponent<CircleCollider>();
  EXPECT_NEAR(rb->mass(), 2.0f + kPi * 0.25f, 1e-3f);
  rb->setMass(5.0f);
  extra->setEnabled(false);
  EXPECT_FLOAT_EQ(rb->mass(), 5.0f);
  rb->object().addComponent<BoxCollider>();
  EXPECT_FLOAT_EQ(rb->mass(), 5.0f);
  EXPECT_FLOAT_EQ(box2dBody(*rb)->GetMass(), 5.0f);
}

TEST_F(PhysicsTest, ForceImpulseAndTorqueChangeVelocityByTheirRules) {
  RigidBody* rb = circle({0.0f, 0.0f});
  rb->setGravityScale(0.0f);
  rb->setMass(4.0f);
  rb->addForce({8.0f, 0.0f});
  world.step();
  EXPECT_NEAR(rb->velocity().x, 8.0f / 4.0f * dt(), 1e-5f);
  rb->addImpulse({4.0f, 0.0f});  // at once
  EXPECT_NEAR(rb->velocity().x, 8.0f / 4.0f * dt() + 1.0f, 1e-5f);
  rb->setVelocity({});
  rb->object().transform().setRotation(90.0f);
  rb->addForce({8.0f, 0.0f}, Space::Self);  // own x axis points along world +y
  world.step();
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().y, 2.0f * dt(), 1e-5f);
  rb->setAngularVelocity(180.0f);  // degrees per second at the interface
  EXPECT_NEAR(box2dBody(*rb)->GetAngularVelocity(), kPi, 1e-5f);
}

TEST_F(PhysicsTest, BodyTypeSwitchesAtRunTime) {
  ground(0.0f);
  RigidBody* rb = box({0.0f, 3.0f});
  rb->setBodyType(BodyType::Static);
  steps(20);
  EXPECT_FLOAT_EQ(rb->position().y, 3.0f);
  rb->setBodyType(BodyType::Kinematic);
  rb->setVelocity({1.0f, 0.0f});
  steps(10);
  EXPECT_NEAR(rb->position().x, 10 * dt(), 1e-4f);
  EXPECT_FLOAT_EQ(rb->position().y, 3.0f);
  rb->setBodyType(BodyType::Dynamic);
  steps(100);
  EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, UnsimulatedBodyKeepsItsVelocity) {
  RigidBody* rb = circle({0.0f, 0.0f});
  rb->setGravityScale(0.0f);
  rb->setVelocity({2.0f, 0.0f});
  rb->setSimulated(false);
  steps(5);
  EXPECT_FLOAT_EQ(rb->position().x, 0.0f);
  EXPECT_EQ(physics->overlapPoint({0.0f, 0.0f}), nullptr);  // out of the simulation
  rb->setSimulated(true);
  EXPECT_EQ(rb->velocity(), (Vec2{2.0f, 0.0f}));
}

TEST_F(PhysicsTest, WritingTheTransformMovesBodyAndChildrenKeepingVelocity) {
  RigidBody* parent = box({0.0f, 0.0f}, {1.0f, 1.0f}, "parent");
  parent->setGravityScale(0.0f);
  SceneObject* childObject = world.createObject("child", &parent->object());
  childObject->transform().setLocalPosition({2.0f, 0.0f});
  auto* child = childObject->addComponent<RigidBody>();
  childObject->addComponent<BoxCollider>();
  child->setGravityScale(0.0f);
  parent->setVelocity({1.0f, 0.0f});
  parent->object().transform().setPosition({0.0f, 5.0f});
  EXPECT_EQ(parent->position(), (Vec2{0.0f, 5.0f}));
  EXPECT_EQ(child->position(), (Vec2{2.0f, 5.0f}));
  EXPECT_EQ(parent->velocity(), (Vec2{1.0f, 0.0f}));
  world.step();
  // Poses come back parents first: the child object sits where its own body is.
  EXPECT_NEAR(childObject->transform().position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(childObject->transform().position().y, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace platform::testing
