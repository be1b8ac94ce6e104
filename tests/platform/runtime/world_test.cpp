// The world: finds, scenes and objects kept across loads, cloning, the frame loop and its clocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/world.hpp"

namespace platform {
namespace {

// Drives a world directly and checks what it finds, what it keeps and how its clocks move. Finds
// by type and by name are compared as objects are added, renamed, switched off and destroyed.
// Scenes and templates are given as builder functions, and counting their runs shows when a load
// or a clone really rebuilds something. The time tests feed in frames of chosen lengths and
// compare the number of fixed steps, so their figures rest on the default step of 0.02 s and build
// on what earlier frames carried over.
struct Marker : Component {
  int value = 0;
};
// Adds nothing of its own; it exists so that a search for Marker has to match a derived class too.
struct Derived : Marker {};

TEST(WorldFindTest, FindsSkipInactiveUnlessAskedAndReturnTheOldestLiveMatch) {
  World world;
  SceneObject* first = world.createObject("GameManager");
  SceneObject* second = world.createObject("GameManager");
  first->addComponent<Marker>()->value = 1;
  second->addComponent<Derived>()->value = 2;
  EXPECT_EQ(world.find("GameManager"), first);
  EXPECT_EQ(world.findObjectOfType<Marker>()->value, 1);
  EXPECT_EQ(world.findObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(world.findObjectOfType<Derived>()->value, 2);  // by base class or exact class
  world.destroy(first);  // the copy removing itself is never found again
  EXPECT_EQ(world.find("GameManager"), second);
  EXPECT_EQ(world.findObjectOfType<Marker>()->value, 2);
  // Switching the object off hides its components from finds by type as well as the object from
  // finds by name.
  second->setActive(false);
  EXPECT_EQ(world.find("GameManager"), nullptr);
  EXPECT_EQ(world.find("GameManager", true), second);
  EXPECT_EQ(world.findObjectOfType<Marker>(), nullptr);
  EXPECT_NE(world.findObjectOfType<Marker>(true), nullptr);
}

struct Tagged {  // an interface that is not a component
  virtual ~Tagged() = default;
  int tagValue = 0;
};
// Tagged is a second base, so its part sits at a different address from the Marker part. A lookup
// by Tagged has to return the adjusted pointer.
struct TaggedMarker : Marker, Tagged {};

// Reduces the found components to their numbers, so that a comparison covers both which ones were
// found and their order.
std::vector<int> valuesOf(const std::vector<Marker*>& found) {
  std::vector<int> out;
  for (Marker* m : found) out.push_back(m->value);
  return out;
}

TEST(WorldFindTest, FindsByTypeKeepCreationOrderAsComponentsComeAndGo) {
  World world;
  SceneObject* a = world.createObject("a");
  SceneObject* b = world.createObject("b");
  SceneObject* c = world.createObject("c");
  c->addComponent<Marker>()->value = 3;
  EXPECT_EQ(valuesOf(world.findObjectsOfType<Marker>()), std::vector<int>{3});  // the list starts here
  // Added later to older objects: found where a walk over the objects finds them.
  a->addComponent<Marker>()->value = 1;
  auto* onB = b->addComponent<Derived>();
  onB->value = 2;
  a->addComponent<TaggedMarker>()->value = 11;
  // Sorted by the age of the object first and by the order of adding within an object second: a
  // gives 1 and 11, b gives 2, c gives 3, though 3 was added first.
  EXPECT_EQ(valuesOf(world.findObjectsOfType<Marker>()), (std::vector<int>{1, 11, 2, 3}));
  EXPECT_EQ(world.findObjectOfType<Derived>(), onB);
  ASSERT_EQ(world.findObjectsOfType<Tagged>().size(), 1u);
  EXPECT_EQ(static_cast<Marker*>(a->getComponent<TaggedMarker>())->value, 11);
  EXPECT_EQ(a->getComponent<Tagged>(), static_cast<Tagged*>(a->getComponent<TaggedMarker>()));
  // Destroyed: gone at once, and freed at the end of the frame without a trace.
  world.destroy(onB);
  world.destroy(c);
  EXPECT_EQ(valuesOf(world.findObjectsOfType<Marker>()), (std::vector<int>{1, 11}));
  EXPECT_EQ(world.findObjectOfType<Derived>(), nullptr);
  world.runFrame(0.02f);
  // d is newer than b, so its 4 must come after b's 5 even though the 4 is added first.
  SceneObject* d = world.createObject("d");
  d->addComponent<Derived>()->value = 4;
  b->addComponent<Marker>()->value = 5;
  EXPECT_EQ(valuesOf(world.findObjectsOfType<Marker>()), (std::vector<int>{1, 11, 5, 4}));
  EXPECT_EQ(valuesOf(a->getComponents<Marker>()), (std::vector<int>{1, 11}));
}

TEST(WorldFindTest, FindsByNameFollowRenamesAndKeepTheOldestFirst) {
  World world;
  SceneObject* a = world.createObject("Spawner");
  SceneObject* b = world.createObject("Bullet");
  SceneObject* c = world.createObject("Bullet");
  EXPECT_EQ(world.find("Bullet"), b);
  b->name = "Spent";  // renamed: found under its new name only
  EXPECT_EQ(world.find("Bullet"), c);
  EXPECT_EQ(world.find("Spent"), b);
  a->name = std::string("Bullet");  // the oldest of that name now, though renamed last
  EXPECT_EQ(world.find("Bullet"), a);
  SceneObject* copy = world.createObject("x");
  // Takes over the text of the other name, and the find index has to follow this assignment as
  // well.
  copy->name = c->name;
  world.destroy(a);
  // c and copy share the name now; c was created earlier and wins until it is destroyed.
  EXPECT_EQ(world.find("Bullet"), c);
  world.runFrame(0.02f);  // a is freed and leaves the index
  world.destroy(c);
  world.runFrame(0.02f);
  EXPECT_EQ(world.find("Bullet"), copy);
  EXPECT_EQ(world.find("Spawner"), nullptr);
  EXPECT_EQ(world.find("x"), nullptr);
  std::string text = copy->name;  // reads as a plain string
  EXPECT_EQ(text + "!", "Bullet!");
}

TEST(WorldFindTest, ComponentLookUpsInParentsAndChildrenKeepHierarchyOrder) {
  World world;
  SceneObject* root = world.createObject("root");
  SceneObject* a = world.createObject("a", root);
  SceneObject* b = world.createObject("b", root);
  SceneObject* aa = world.createObject("aa", a);
  aa->addComponent<Marker>()->value = 11;
  b->addComponent<Marker>()->value = 2;
  root->tag = "Player";
  EXPECT_EQ(root->getComponentInChildren<Marker>()->value, 11);  // depth first, in order
  EXPECT_EQ(root->getComponentsInChildren<Marker>().size(), 2u);
  // Switching a off also makes aa beneath it inactive, so the search passes over 11 and reaches b.
  a->setActive(false);
  EXPECT_EQ(root->getComponentInChildren<Marker>()->value, 2);
  EXPECT_EQ(root->getComponentInChildren<Marker>(true)->value, 11);
  root->addComponent<Marker>()->value = 100;
  // The search upwards begins at the object itself, so aa's own 11 is found before the root's 100.
  // The true is needed because aa is inactive through its parent.
  EXPECT_EQ(aa->getComponentInParent<Marker>(true)->value, 11);
  EXPECT_EQ(b->getComponentInParent<Marker>()->value, 2);
  EXPECT_EQ(world.findWithTag("Player"), root);
  EXPECT_EQ(root->findChild("b"), b);
}

TEST(WorldSceneTest, LoadHappensAtTheEndOfTheFrameAndKeepsOnlyKeptObjects) {
  World world;
  std::vector<std::string> built;
  world.registerScene(0, "menu", [&](World& w) {
    built.push_back("menu");
    w.createObject("menuThing");
  });
  world.registerScene(1, "fight", [&](World& w) {
    built.push_back("fight");
    w.createObject("fightThing");
  });
  int flushed = 0;
  world.addSceneLoadListener([&] { ++flushed; });
  world.loadScene(0);
  // Carries out the requested load at once, without running a frame.
  EXPECT_TRUE(world.applyPendingLoad());
  SceneObject* kept = world.createObject("kept");
  world.keepAcrossLoads(kept);
  world.loadScene(1);
  world.loadScene("fight");  // two requests in one frame: one load
  // The old scene stays findable after the request, until the frame has ended.
  EXPECT_NE(world.find("menuThing"), nullptr);
  world.runFrame(0.02f);
  EXPECT_EQ(built, (std::vector<std::string>{"menu", "fight"}));
  // One call for the menu load and one for the fight load; the doubled request does not add a
  // third.
  EXPECT_EQ(flushed, 2);
  EXPECT_EQ(world.sceneNumber(), 1);
  EXPECT_EQ(world.sceneName(), "fight");
  EXPECT_EQ(world.find("menuThing"), nullptr);
  EXPECT_NE(world.find("fightThing"), nullptr);
  EXPECT_EQ(world.find("kept"), kept);
}

TEST(WorldSceneTest, SceneBuildRunsEveryCreatedHookBeforeAnyStart) {
  World world;
  std::vector<std::string> events;
  struct Hooks : Component {
    std::vector<std::string>* events = nullptr;
    std::string id;
    // Both fields are filled in after addComponent returns. The scene build has to hold this hook
    // back until then, or the pointer would still be null.
    void onCreated() override { events->push_back(id + ".created"); }
    void onStart() override { events->push_back(id + ".start"); }
  };
  world.registerScene(0, "s", [&](World& w) {
    for (const char* id : {"a", "b"}) {
      auto* h = w.createObject(id)->addComponent<Hooks>();
      h->events = &events;
      h->id = id;
    }
  });
  world.loadScene(0);
  world.applyPendingLoad();
  world.runFrame(0.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"a.created", "b.created", "a.start", "b.start"}));
}

TEST(WorldTemplateTest, CloneRerunsTheBuilderAndCopiesPoseScaleAndActiveSwitch) {
  World world;
  int builds = 0;
  Template t{"Bullet", [&](SceneObject& root) {
               ++builds;
               root.addComponent<Marker>()->value = 7;
               root.world().createObject("tip", &root);
             }};
  SceneObject* original = world.instantiate(t, {1, 2, 0}, 15.0f);
  original->transform().setLocalScale({2, 2, 1});
  // Changed after the build, so that the clone shows whether it copies the field or runs the
  // builder again: it gets 7, not 99.
  original->getComponent<Marker>()->value = 99;
  original->setActive(false);
  SceneObject* copy = world.clone(*original);
  // Stops the test here on null, since the lines below dereference the copy.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(copy->getComponent<Marker>()->value, 7);  // fields beyond the pose are the builder's
  EXPECT_FLOAT_EQ(copy->transform().position().y, 2.0f);
  EXPECT_FLOAT_EQ(copy->transform().localScale().x, 2.0f);
  EXPECT_FALSE(copy->activeSelf());
  // Each run of the builder makes its own child, so the two objects share none.
  EXPECT_NE(copy->findChild("tip"), original->findChild("tip"));
  SceneObject* plain = world.createObject("plain");
  // A clone needs a template to build from; an object made by createObject has none, and the
  // result is null.
  EXPECT_EQ(world.clone(*plain), nullptr);
}

TEST(WorldTimeTest, FixedStepsFollowFrameTimeWithTheCatchUpCapAndTimeScale) {
  World world;
  int steps = 0;
  struct Stepper : Component {
    int* steps = nullptr;
    void onStep() override { ++*steps; }
  };
  world.createObject("s")->addComponent<Stepper>()->steps = &steps;
  world.runFrame(0.0f);  // start
  world.runFrame(0.05f);  // 2 steps, 0.01 s carried
  EXPECT_EQ(steps, 2);
  // The 0.01 s carried over and this 0.01 s make exactly one step.
  world.runFrame(0.01f);
  EXPECT_EQ(steps, 3);
  world.runFrame(5.0f);  // capped at 1/3 s: 16 steps (0.32 s), 0.0133 s carried
  EXPECT_EQ(steps, 19);
  world.setTimeScale(0.5f);
  // With the 0.0133 s carried over this gives 0.0533 s, so two steps.
  world.runFrame(0.08f);  // 0.04 s of game time
  EXPECT_EQ(steps, 21);
  world.setTimeScale(0.0f);
  float before = world.time();
  world.runFrame(1.0f);
  EXPECT_EQ(steps, 21);
  EXPECT_EQ(world.time(), before);
  // The unscaled clock ignores both the cap and the scale: 0.05 + 0.01 + 5 + 0.08 + 1 = 6.14 s.
  EXPECT_GT(world.unscaledTime(), 6.0f);
  EXPECT_EQ(world.deltaTime(), 0.0f);
}

TEST(WorldTimeTest, CatchUpCapLimitsGameTimeAtEveryTimeScale) {
  // Steps of 0.02 s under the default cap of 1/3 s: a frame runs at most 16 steps (0.32 s).
  struct Case {
    float scale;
    int firstFrameSteps;   // a 5 s frame
    int secondFrameSteps;  // another, on top of what the first one carried
  };
  // At half scale the capped 1/3 s becomes 0.1667 s, which is 8 steps. At scale 1 the second frame
  // would have 0.0133 + 0.3333 s, enough for 17 steps, but the limit keeps it at 16. At scale 2
  // the limit holds the first frame to 16 as well.
  for (const Case& c : {Case{0.5f, 8, 8}, Case{1.0f, 16, 16}, Case{2.0f, 16, 16}}) {
    SCOPED_TRACE(c.scale);
    World world;
    world.runFrame(0.0f);
    world.setTimeScale(c.scale);
    world.runFrame(5.0f);
    EXPECT_EQ(world.stepCount(), c.firstFrameSteps);
    // The game clock stands at whole steps once the frame is over, so 16 steps read 320000 and not
    // the 333333 of the capped frame.
    EXPECT_EQ(world.timeMicros(), c.firstFrameSteps * 20000);
    EXPECT_LE(world.deltaTime(), world.maxCatchUp());
    world.runFrame(5.0f);
    EXPECT_EQ(world.stepCount(), c.firstFrameSteps + c.secondFrameSteps);
  }
}

TEST(WorldTimeTest, StepLengthChangedInAStepHookAppliesToThatStep) {
  World world;
  struct Halver : Component {
    bool done = false;
    void onStep() override {
      // Runs once, in the middle of a step that began with a length of 0.02 s.
      if (!done) world().setFixedStep(0.01f);
      done = true;
    }
  };
  world.createObject("h")->addComponent<Halver>();
  world.runFrame(0.0f);
  world.runFrame(0.02f);
  // The clock moves on by the new 0.01 s, not the old 0.02 s, and the shorter length brings no
  // second step in the same frame, which would have given 20000.
  EXPECT_EQ(world.timeMicros(), 10000);
}

}  // namespace
}  // namespace platform
