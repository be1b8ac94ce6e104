// Contact hooks: who gets them, what they carry, and when they begin and end.
#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

// Steps until the recorder has a begin (at most `limit` steps); returns the steps taken.
int stepUntilBegin(PhysicsTest& t, World& w, Recorder& r, int limit = 200) {
  (void)t;
  for (int i = 1; i <= limit; ++i) {
    w.step();
    if (!r.begins.empty()) return i;
  }
  return -1;
}

TEST_F(PhysicsTest, BoxDroppedOnGroundReportsPointNormalAndApproachSpeed) {
  BoxCollider* slab = ground(0.0f);
  auto* groundRec = slab->object().addComponent<Recorder>();
  RigidBody* rb = box({0.0f, 1.5f});  // bottom face 1 m above the ground
  auto* boxRec = rb->object().addComponent<Recorder>();
  ASSERT_GT(stepUntilBegin(*this, world, *boxRec), 0);

  ASSERT_EQ(boxRec->begins.size(), 1u);
  ASSERT_EQ(groundRec->begins.size(), 1u);
  const Contact& c = boxRec->begins[0];
  EXPECT_EQ(c.other, slab);
  EXPECT_EQ(c.body, rb);
  EXPECT_EQ(c.otherBody, nullptr);
  EXPECT_NEAR(c.normal.x, 0.0f, 1e-4f);  // from the ground towards the box: up
  EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(c.point.y, 0.0f, 0.05f);
  // Falling 1 m: about sqrt(2 g h) = 4.43 m/s downwards, own minus other.
  EXPECT_NEAR(c.relativeVelocity.y, -4.43f, 0.25f);
  const Contact& g = groundRec->begins[0];
  EXPECT_NEAR(g.normal.y, -1.0f, 1e-4f);  // the ground's view: from the box down into the ground
  EXPECT_NEAR(g.relativeVelocity.y, 4.43f, 0.25f);
  EXPECT_EQ(g.body, nullptr);
  EXPECT_EQ(g.otherBody, rb);

  steps(100);  // resting (and falling asleep): a stay every step, no second begin
  EXPECT_EQ(boxRec->begins.size(), 1u);
  EXPECT_EQ(boxRec->stays.size(), 100u);
  EXPECT_TRUE(boxRec->ends.empty());
}

TEST_F(PhysicsTest, TwoCirclesApartDoNotTouchAndTouchOnceMovedTogether) {
  RigidBody* a = circle({0.0f, 0.0f});
  RigidBody* b = circle({3.0f, 0.0f});
  a->setGravityScale(0.0f);
  b->setGravityScale(0.0f);
  auto* ra = a->object().addComponent<Recorder>();
  auto* rb = b->object().addComponent<Recorder>();
  steps(10);
  EXPECT_TRUE(ra->begins.empty());
  EXPECT_TRUE(rb->begins.empty());

  b->object().transform().setPosition({0.9f, 0.0f});
  world.step();
  ASSERT_EQ(ra->begins.size(), 1u);
  ASSERT_EQ(rb->begins.size(), 1u);
  EXPECT_NEAR(ra->begins[0].normal.x, -1.0f, 1e-3f);  // b pushes a towards -x
  EXPECT_NEAR(rb->begins[0].normal.x, 1.0f, 1e-3f);

  b->object().transform().setPosition({5.0f, 0.0f});
  world.step();
  EXPECT_EQ(ra->ends.size(), 1u);
  EXPECT_EQ(rb->ends.size(), 1u);
}

TEST_F(PhysicsTest, ContactsReachSwitchedOffComponentsAndTheBodysObject) {
  ground(0.0f);
  // The body's object carries the body; the collider sits on a child without a body of its own.
  SceneObject* root = world.createObject("root");
  root->transform().setPosition({0.0f, 1.0f});
  auto* rb = root->addComponent<RigidBody>();
  auto* rootRec = root->addComponent<Recorder>();
  rootRec->setEnabled(false);
  SceneObject* child = world.createObject("foot", root);
  auto* foot = child->addComponent<CircleCollider>();
  auto* childRec = child->addComponent<Recorder>();
  childRec->setEnabled(false);
  ASSERT_EQ(foot->attachedBody(), rb);

  ASSERT_GT(stepUntilBegin(*this, world, *childRec), 0);
  EXPECT_EQ(childRec->begins.size(), 1u);
  EXPECT_EQ(rootRec->begins.size(), 1u);
  EXPECT_EQ(rootRec->begins[0].collider, foot);

  // An inactive object gets nothing, and its colliders leave: the contact ends.
  child->setActive(false);
  world.step();
  EXPECT_TRUE(childRec->ends.empty());
  EXPECT_EQ(rootRec->ends.size(), 1u);
}

TEST_F(PhysicsTest, CapsuleOfThreeShapesBeginsAndEndsOnce) {
  ground(0.0f);
  SceneObject* o = world.createObject("limb");
  o->transform().setPosition({0.0f, 0.3f});
  auto* rb = o->addComponent<RigidBody>();
  auto* cap = o->addComponent<CapsuleCollider>();
  cap->setDirection(CapsuleDirection::Horizontal);
  cap->setSize({2.0f, 0.5f});  // lying flat: the box and both round ends touch the ground
  auto* rec = o->addComponent<Recorder>();
  steps(30);
  EXPECT_EQ(rec->begins.size(), 1u);
  rb->setGravityScale(0.0f);
  rb->object().transform().setPosition({0.0f, 3.0f});
  steps(2);
  EXPECT_EQ(rec->ends.size(), 1u);
  EXPECT_EQ(rec->begins.size(), 1u);
}

TEST_F(PhysicsTest, TriggerEntersAgainWhenSwitchedOffAndOn) {
  SceneObject* zone = world.createObject("zone");
  auto* area = zone->addComponent<BoxCollider>();
  area->setSize({4.0f, 4.0f});
  area->setTrigger(true);
  auto* zoneRec = zone->addComponent<Recorder>();
  RigidBody* rb = circle({0.0f, 0.0f});
  rb->setGravityScale(0.0f);
  auto* rec = rb->object().addComponent<Recorder>();

  world.step();
  ASSERT_EQ(rec->triggerBegins.size(), 1u);
  EXPECT_EQ(zoneRec->triggerBegins.size(), 1u);
  EXPECT_EQ(rec->triggerBegins[0], area);
  EXPECT_TRUE(rec->begins.empty());  // a trigger makes no solid contact

  area->setEnabled(false);
  world.step();
  EXPECT_EQ(rec->triggerEnds.size(), 1u);
  EXPECT_EQ(zoneRec->triggerEnds.size(), 1u);

  area->setEnabled(true);  // what already overlaps enters afresh
  world.step();
  EXPECT_EQ(rec->triggerBegins.size(), 2u);
  EXPECT_EQ(zoneRec->triggerBegins.size(), 2u);
}

TEST_F(PhysicsTest, CarriedTriggerNoticesStaticGround) {
  ground(0.0f);
  // Two body-less colliders are both static: Box2D would never let them touch.
  SceneObject* plain = world.createObject("plain");
  plain->transform().setPosition({5.0f, 0.0f});
  auto* plainArea = plain->addComponent<CircleCollider>();
  plainArea->setTrigger(true);
  auto* plainRec = plain->addComponent<Recorder>();
  SceneObject* radar = world.createObject("radar");
  auto* radarArea = radar->addComponent<CircleCollider>();
  radarArea->setTrigger(true);
  radarArea->setCarried(true);
  auto* radarRec = radar->addComponent<Recorder>();
  steps(3);
  EXPECT_TRUE(plainRec->triggerBegins.empty());
  ASSERT_EQ(radarRec->triggerBegins.size(), 1u);
  // The carrier is weightless and follows its transform.
  EXPECT_FLOAT_EQ(radar->transform().position().y, 0.0f);
  radar->transform().setPosition({0.0f, 5.0f});
  world.step();
  EXPECT_EQ(radarRec->triggerEnds.size(), 1u);
}

TEST_F(PhysicsTest, DestroyingAColliderEndsItsContactsForTheOtherSide) {
  BoxCollider* slab = ground(0.0f);
  auto* groundRec = slab->object().addComponent<Recorder>();
  RigidBody* rb = box({0.0f, 0.5f});
  steps(5);
  ASSERT_EQ(groundRec->begins.size(), 1u);
  world.destroy(&rb->object());
  world.runFrame(0.0f);  // the end goes out before the frame frees the box
  EXPECT_EQ(groundRec->ends.size(), 1u);
  steps(2);
  EXPECT_EQ(groundRec->ends.size(), 1u);
}

}  // namespace
}  // namespace platform::testing
