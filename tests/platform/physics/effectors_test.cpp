// Point and area effectors: a continuous force at the centre of each overlapping body, once per
// collider, for the layers of the mask.
#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

// Builds a trigger circle carrying an effector and a weightless body inside it, steps the world,
// and reads the push from the body's velocity. A first step finds the overlap and a second applies
// the force, so tests that expect one push run exactly two steps. With a mass of 1 the expected
// speed is simply force times dt().
class EffectorTest : public PhysicsTest {
 protected:
  template <class E>
  E* field(Vec2 at, float radius, float degrees = 0.0f) {
    SceneObject* o = world.createObject("field");
    o->transform().setPose(at, degrees);
    auto* area = o->addComponent<CircleCollider>();
    area->setRadius(radius);
    area->setTrigger(true);
    return o->addComponent<E>();
  }
  RigidBody* floating(Vec2 at) {
    RigidBody* rb = circle(at, 0.25f);
    rb->setGravityScale(0.0f);
    rb->setMass(1.0f);
    return rb;
  }
};

TEST_F(EffectorTest, PointEffectorPushesAwayOrPullsTowards) {
  struct Case {
    float magnitude;
    float expectedSign;
  };
  // Both signs use the same layout, with the body 1 m to the right: +10 must give +10 * dt() along
  // x, and -10 the reverse.
  for (Case c : {Case{10.0f, 1.0f}, Case{-10.0f, -1.0f}}) {
    auto* e = field<PointEffector>({0.0f, 0.0f}, 2.0f);
    e->setForceMagnitude(c.magnitude);
    RigidBody* rb = floating({1.0f, 0.0f});
    world.step();  // the overlap is found in this step; the force acts from the next
    EXPECT_EQ(rb->velocity(), (Vec2{}));
    world.step();
    EXPECT_NEAR(rb->velocity().x, c.expectedSign * 10.0f * dt(), 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 1e-5f);
    // Both objects must be gone before the next case builds its own at the same spots, or the old
    // field would push the new body too.
    world.destroy(&e->object());
    world.destroy(&rb->object());
    world.runFrame(0.0f);
  }
}

TEST_F(EffectorTest, ForceCountsOncePerOverlappingCollider) {
  auto* e = field<PointEffector>({0.0f, 0.0f}, 3.0f);
  e->setForceMagnitude(10.0f);
  RigidBody* rb = floating({1.0f, 0.0f});
  auto* second = rb->object().addComponent<CircleCollider>();
  second->setRadius(0.1f);
  second->setOffset({0.1f, 0.0f});
  // Set again now that the body has two colliders, so the result is two pushes of 10 on a mass of
  // 1.
  rb->setMass(1.0f);
  steps(2);
  EXPECT_NEAR(rb->velocity().x, 2.0f * 10.0f * dt(), 1e-3f);
}

TEST_F(EffectorTest, MaskLeavesOtherLayersAlone) {
  auto* e = field<PointEffector>({0.0f, 0.0f}, 2.0f);
  e->setForceMagnitude(10.0f);
  // Only bit 8 is set, so the body left on its default layer must stay at rest.
  e->setColliderMask(1u << 8);
  RigidBody* ignored = floating({1.0f, 0.0f});
  RigidBody* pushed = floating({-1.0f, 0.0f});
  pushed->object().setLayer(8);
  steps(3);
  EXPECT_EQ(ignored->velocity(), (Vec2{}));
  EXPECT_LT(pushed->velocity().x, 0.0f);
}

TEST_F(EffectorTest, AreaEffectorAngleIsInItsOwnFrameAndMagnitudeIsSigned) {
  struct Case {
    float objectDegrees, forceAngle, magnitude;
    Vec2 direction;
  };
  // The object's rotation and the force angle add up: 90 + 90 points along -x. A negative
  // magnitude flips the result, so 90 degrees with -5 pushes along -y.
  const Case cases[] = {
      {0.0f, 0.0f, 5.0f, {1.0f, 0.0f}},
      {90.0f, 0.0f, 5.0f, {0.0f, 1.0f}},
      {90.0f, 90.0f, 5.0f, {-1.0f, 0.0f}},
      {0.0f, 90.0f, -5.0f, {0.0f, -1.0f}},
  };
  for (const Case& c : cases) {
    auto* e = field<AreaEffector>({0.0f, 0.0f}, 2.0f, c.objectDegrees);
    e->setForceAngle(c.forceAngle);
    e->setForceMagnitude(c.magnitude);
    RigidBody* rb = floating({0.5f, 0.0f});
    steps(2);
    EXPECT_NEAR(rb->velocity().x, c.direction.x * 5.0f * dt(), 1e-4f) << c.objectDegrees << " " << c.forceAngle;
    EXPECT_NEAR(rb->velocity().y, c.direction.y * 5.0f * dt(), 1e-4f) << c.objectDegrees << " " << c.forceAngle;
    world.destroy(&e->object());
    world.destroy(&rb->object());
    world.runFrame(0.0f);
  }
}

TEST_F(EffectorTest, SwitchedOffEffectorPushesNothing) {
  auto* e = field<AreaEffector>({0.0f, 0.0f}, 2.0f);
  e->setForceMagnitude(5.0f);
  e->setEnabled(false);
  RigidBody* rb = floating({0.5f, 0.0f});
  // One step more than an enabled effector needs to move a body.
  steps(3);
  EXPECT_EQ(rb->velocity(), (Vec2{}));
}

}  // namespace
}  // namespace platform::testing
