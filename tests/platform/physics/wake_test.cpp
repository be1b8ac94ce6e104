// Sleeping bodies wake when a static collider they touch or overlap changes: moving platforms,
// dropping plates and crumbling blocks are static colliders moved and reshaped at run time.
#include <functional>
#include <iterator>
#include <vector>

#include "tests/platform/physics/physics_fixture.hpp"

namespace platform::testing {
namespace {

// A 10 m static slab from x = 0 to 10 (plus an offset) with its top at y = 0, and a box on it at
// x = 1 that has fallen asleep.
struct Stage {
  SceneObject* slab = nullptr;
  RigidBody* sleeper = nullptr;
  // Counts the box's contact and trigger hooks, so a test can tell one reported end from none or
  // several.
  Recorder* rec = nullptr;
};

class WakeTest : public PhysicsTest {
 protected:
  // The slab gets no collider here: a test must add one before it steps, or the box has nothing to
  // land on. The slab's centre at x0 + 5 and y = -0.5 puts a 10 by 1 shape from x0 to x0 + 10,
  // with its top at 0.
  Stage stage(float x0 = 0.0f) {
    Stage s;
    s.slab = world.createObject("slab");
    s.slab->transform().setPosition({x0 + 5.0f, -0.5f});
    s.sleeper = box({x0 + 1.0f, 0.5f});
    s.rec = s.sleeper->object().addComponent<Recorder>();
    return s;
  }
  static BoxCollider* slabBox(const Stage& s) {
    auto* b = s.slab->addComponent<BoxCollider>();
    b->setSize({10.0f, 1.0f});
    return b;
  }
};

TEST_F(WakeTest, SleepingBoxFallsWithinTwentyStepsOfItsGroundChanging) {
  struct Case {
    const char* name;
    std::function<void(const Stage&)> build;   // makes the slab's collider
    std::function<void(const Stage&)> change;  // takes the ground from under the box
  };
  auto boxGround = [](const Stage& s) { slabBox(s); };
  auto staticBody = [](const Stage& s) {
    s.slab->addComponent<RigidBody>()->setBodyType(BodyType::Static);
    slabBox(s);
  };
  // Shifts from where the slab is now, so it works for every stage's offset. With dx = 10 the
  // first slab goes from 0..10 to 10..20, clear of the box at 0.5..1.5 and still far short of the
  // next stage at 100.
  auto slabAt = [](const Stage& s, float dx) {
    Vec3 p = s.slab->transform().position();
    return Vec2{p.x + dx, p.y};
  };
  // Set before anything sleeps, so that in the layer case the slab's own change of layer is what
  // takes the ground away.
  physics->setLayersCollide(0, 9, false);
  // Each change leaves nothing under the box at 0.5..1.5. In the first stage, resizing, scaling or
  // turning leaves the slab at 4.5..5.5, and the offset of 8 puts it at 8..18.
  const Case cases[] = {
      {"moved 10 m aside", boxGround, [&](const Stage& s) { s.slab->transform().setPosition(slabAt(s, 10.0f)); }},
      {"turned 90 degrees", boxGround, [](const Stage& s) { s.slab->transform().setRotation(90.0f); }},
      {"resized", boxGround, [](const Stage& s) { s.slab->getComponent<BoxCollider>()->setSize({1.0f, 1.0f}); }},
      {"scaled down", boxGround, [](const Stage& s) { s.slab->transform().setLocalScale({0.1f, 1.0f, 1.0f}); }},
      {"offset", boxGround, [](const Stage& s) { s.slab->getComponent<BoxCollider>()->setOffset({8.0f, 0.0f}); }},
      {"reshaped",
       [](const Stage& s) {
         s.slab->addComponent<PolygonCollider>()->setPoints({{-5.0f, -0.5f}, {5.0f, -0.5f}, {5.0f, 0.5f}, {-5.0f, 0.5f}});
       },
       [](const Stage& s) {
         // In the first stage the slab's centre is at x = 5, so local 2..5 becomes 7..10 and the
         // part under the box is gone.
         s.slab->getComponent<PolygonCollider>()->setPoints({{2.0f, -0.5f}, {5.0f, -0.5f}, {5.0f, 0.5f}, {2.0f, 0.5f}});
       }},
      {"put on a layer the box passes through", boxGround, [](const Stage& s) { s.slab->setLayer(9); }},
      {"switched off", boxGround, [](const Stage& s) { s.slab->getComponent<BoxCollider>()->setEnabled(false); }},
      {"static body moved", staticBody,
       [&](const Stage& s) { s.slab->getComponent<RigidBody>()->movePosition(slabAt(s, 10.0f)); }},
      {"static body set aside", staticBody,
       [&](const Stage& s) { s.slab->getComponent<RigidBody>()->setPosition(slabAt(s, 10.0f)); }},
      {"static body turned", staticBody, [](const Stage& s) { s.slab->transform().setRotation(90.0f); }},
  };
  // One stage per case, 100 m apart, all in one world.
  std::vector<Stage> stages;
  for (size_t i = 0; i < std::size(cases); ++i) {
    stages.push_back(stage(100.0f * static_cast<float>(i)));
    cases[i].build(stages.back());
  }
  steps(100);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // A box still awake would fall without being woken, and the case would prove nothing.
    ASSERT_TRUE(asleep(stages[i].sleeper));
    ASSERT_EQ(stages[i].rec->begins.size(), 1u);
    cases[i].change(stages[i]);
  }
  steps(20);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // The box starts at 0.5 and needs to drop 0.3 m, which free fall does in about 13 steps of
    // 0.02 s. That leaves some 7 steps for a late wake, while a box still asleep stays at 0.5 and
    // fails.
    EXPECT_LT(stages[i].sleeper->position().y, 0.2f);  // 0.4 s of free fall is 0.78 m
    EXPECT_EQ(stages[i].rec->ends.size(), 1u);
  }
}

TEST_F(WakeTest, GroundMovedFarAwayEndsTheContactAndTheStaysStop) {
  Stage s = stage();
  slabBox(s);
  steps(100);
  ASSERT_TRUE(asleep(s.sleeper));
  s.slab->transform().setPosition({105.0f, -0.5f});
  world.step();
  // One step after the move must be enough to report the end.
  ASSERT_EQ(s.rec->ends.size(), 1u);
  // Taken after the end was reported, so a stay in the next five steps could come only from a
  // contact that was never dropped.
  size_t stays = s.rec->stays.size();
  steps(5);
  EXPECT_EQ(s.rec->stays.size(), stays);
}

TEST_F(WakeTest, BodylessTriggerMadeSwitchedOnOrMovedOverASleepingBoxReportsTheEnter) {
  Stage s = stage();
  slabBox(s);
  steps(100);
  ASSERT_TRUE(asleep(s.sleeper));
  RigidBody* sleeper = s.sleeper;
  Recorder* rec = s.rec;
  // The zone has a collider and no RigidBody, so the enter has to come about although neither side
  // is moving by itself.
  auto trigger = [this](Vec2 at) {
    SceneObject* o = world.createObject("zone");
    o->transform().setPosition(at);
    auto* t = o->addComponent<BoxCollider>();
    t->setTrigger(true);
    return t;
  };
  // Made right on top of the sleeper, and the enter is due in the very next step.
  BoxCollider* made = trigger({1.0f, 0.5f});
  world.step();
  ASSERT_EQ(rec->triggerBegins.size(), 1u);
  steps(100);
  ASSERT_TRUE(asleep(sleeper));

  // Begins at 4.5..5.5 across and 2.5..3.5 up, clear of the box. The two steps let it settle there
  // first, so the second enter comes from the move and not from its creation.
  BoxCollider* moved = trigger({5.0f, 3.0f});
  steps(2);
  moved->transform().setPosition({1.0f, 0.5f});
  world.step();
  ASSERT_EQ(rec->triggerBegins.size(), 2u);
  EXPECT_EQ(rec->triggerBegins.back(), moved);

  // Both zones go off and the box falls asleep again, so switching one back on must add exactly
  // one enter, from that zone.
  made->setEnabled(false);
  moved->setEnabled(false);
  steps(100);
  ASSERT_TRUE(asleep(sleeper));
  size_t before = rec->triggerBegins.size();
  made->setEnabled(true);
  world.step();
  ASSERT_EQ(rec->triggerBegins.size(), before + 1);
  EXPECT_EQ(rec->triggerBegins.back(), made);
}

}  // namespace
}  // namespace platform::testing
