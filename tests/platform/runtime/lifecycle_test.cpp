// Component lifecycle: the order of hooks, deferred creation, synchronous switch hooks, activation
// order of step and frame hooks, destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/world.hpp"

namespace platform {
namespace {

// Records every lifecycle hook as a line of text in one shared list, then compares that list with
// the exact sequence expected. Recorder components append "id.hook" as the world calls them, and
// the tests drive the world by creating, switching and destroying objects and by running frames of
// a chosen length. Several tests clear the list midway, so that only the hooks caused by the next
// calls are compared. A frame of 0.02 s holds one fixed step, and a frame of 0 s holds none.
std::vector<std::string> g_events;

class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void onCreated() override { g_events.push_back(id_ + ".created"); }
  void onEnabled() override { g_events.push_back(id_ + ".enabled"); }
  void onStart() override { g_events.push_back(id_ + ".start"); }
  void onStep() override { g_events.push_back(id_ + ".step"); }
  void onFrame() override { g_events.push_back(id_ + ".frame"); }
  void onLateFrame() override { g_events.push_back(id_ + ".late"); }
  void onDisabled() override { g_events.push_back(id_ + ".disabled"); }
  void onDestroyed() override { g_events.push_back(id_ + ".destroyed"); }
  std::string id_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list is a global and outlives each test, while gtest builds a new fixture, and so a new
  // world, per test. Without the clear, one test's events would show up in the next.
  void SetUp() override { g_events.clear(); }
  World world;
};

TEST_F(LifecycleTest, AddingToAnActiveObjectRunsCreatedAndEnabledAtOnceAndStartOnTheNextFrame) {
  SceneObject* o = world.createObject("o");
  o->addComponent<Recorder>("a");
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.created", "a.enabled"}));
  world.runFrame(0.02f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.created", "a.enabled", "a.start", "a.step", "a.frame", "a.late"}));
}

TEST_F(LifecycleTest, TemplateBuildDefersHooksUntilTheBuilderReturnsWithAuthoredValuesSet) {
  int seenValue = -1;
  struct Valued : Component {
    int* seen = nullptr;
    int value = 0;
    // Dereferences a pointer that is set only after addComponent returns, so this works only
    // because creation is deferred inside a builder.
    void onCreated() override { *seen = value; }
  };
  Template t{"thing", [&](SceneObject& root) {
               auto* v = root.addComponent<Valued>();
               v->seen = &seenValue;
               v->value = 42;  // authored after addComponent: created must see it
               // The child and its component are made before the root's Recorder, yet the root's
               // hooks are expected first: the order follows the hierarchy, not the order of
               // adding.
               SceneObject* child = root.world().createObject("child", &root);
               child->addComponent<Recorder>("child");
               root.addComponent<Recorder>("root");
               // Checked inside the builder, because afterwards the hooks have run and the
               // deferral could no longer be seen.
               EXPECT_TRUE(g_events.empty());
             }};
  SceneObject* made = world.instantiate(t, {1, 2, 0}, 30.0f);
  EXPECT_EQ(seenValue, 42);
  // Parents before children; the creation hooks ran before instantiate returned.
  EXPECT_EQ(g_events, (std::vector<std::string>{"root.created", "root.enabled", "child.created", "child.enabled"}));
  EXPECT_FLOAT_EQ(made->transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(made->transform().rotation(), 30.0f);
  EXPECT_EQ(made->madeBy(), &t);
}

TEST_F(LifecycleTest, ObjectMadeSwitchedOffDefersCreationUntilFirstActivated) {
  Template t{"off", [](SceneObject& root) {
               root.addComponent<Recorder>("a");
               root.setActive(false);
             }};
  SceneObject* o = world.instantiate(t);
  world.runFrame(0.02f);
  EXPECT_TRUE(g_events.empty());
  o->setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.created", "a.enabled"}));
}

TEST_F(LifecycleTest, SwitchHooksRunInsideTheCallOnlyOnRealChanges) {
  SceneObject* parent = world.createObject("p");
  SceneObject* child = world.createObject("c", parent);
  auto* r = child->addComponent<Recorder>("a");
  // Drops the created and enabled lines that addComponent has just logged.
  g_events.clear();
  r->setEnabled(true);  // no change
  EXPECT_TRUE(g_events.empty());
  parent->setActive(false);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.disabled"}));
  r->setEnabled(false);  // object inactive: nothing to switch off again
  r->setEnabled(true);
  EXPECT_EQ(g_events.size(), 1u);
  child->setActive(false);
  parent->setActive(true);  // child still off itself
  EXPECT_EQ(g_events.size(), 1u);
  // Now both the child and its parent are on, so the component really changes state and its hook
  // runs.
  child->setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.disabled", "a.enabled"}));
}

TEST_F(LifecycleTest, ComponentAuthoredOffStartsWhenFirstSwitchedOn) {
  Template t{"t", [](SceneObject& root) { root.addComponent<Recorder>("a")->setEnabled(false); }};
  SceneObject* o = world.instantiate(t);
  world.runFrames(3, 0.02f);
  // Being switched off holds back enabled and start but not created, since the object itself is
  // active.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.created"}));
  o->getComponent<Recorder>()->setEnabled(true);
  // A zero-length frame still runs the start pass and the frame hooks, but no step, so "a.step" is
  // absent.
  world.runFrame(0.0f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.created", "a.enabled", "a.start", "a.frame", "a.late"}));
}

TEST_F(LifecycleTest, StepAndFrameHooksRunInTheOrderComponentsStarted) {
  SceneObject* o = world.createObject("o");
  auto* late = o->addComponent<Recorder>("late");
  // Switched off before its first frame, so "early" starts a frame sooner although it was added
  // second. That start order then decides the step, frame and late hooks alike.
  late->setEnabled(false);
  o->addComponent<Recorder>("early");
  world.runFrame(0.0f);
  late->setEnabled(true);
  world.runFrame(0.0f);
  g_events.clear();
  world.runFrame(0.02f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"early.step", "late.step", "early.frame", "late.frame",
                                                "early.late", "late.late"}));
}

TEST_F(LifecycleTest, ComponentSwitchedOnDuringTheStartPassJoinsIt) {
  struct Starter : Component {
    Component* other = nullptr;
    void onStart() override {
      g_events.push_back("starter.start");
      other->setEnabled(true);
    }
  };
  SceneObject* o = world.createObject("o");
  auto* r = o->addComponent<Recorder>("r");
  r->setEnabled(false);
  // Starter is added after r, so when it runs, r's place in the object has already gone by. The
  // switch must still get r started in this same pass, before the frame hooks.
  o->addComponent<Starter>()->other = r;
  g_events.clear();
  world.runFrame(0.0f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"starter.start", "r.enabled", "r.start", "r.frame", "r.late"}));
}

TEST_F(LifecycleTest, DestroyRunsHooksAtOnceLeavesTheParentAndFreesAtTheEndOfTheFrame) {
  SceneObject* parent = world.createObject("p");
  SceneObject* child = world.createObject("c", parent);
  child->addComponent<Recorder>("a");
  world.runFrame(0.0f);
  // The handle turns empty as soon as the object is destroyed, although the memory stays valid
  // until the end of the frame.
  Ref<SceneObject> handle = child->ref();
  g_events.clear();
  world.destroy(child);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.disabled", "a.destroyed"}));
  EXPECT_EQ(parent->transform().childCount(), 0);
  EXPECT_FALSE(handle);
  // Passing true includes inactive objects, so a null result means the object is gone for finds,
  // not merely switched off.
  EXPECT_EQ(world.find("c", true), nullptr);
  child->transform().setPosition({5, 5, 0});  // harmless until freed
  world.runFrame(0.02f);
  EXPECT_EQ(g_events.size(), 2u);  // no step or frame hook after destruction
  EXPECT_EQ(world.objects().size(), 1u);
}

TEST_F(LifecycleTest, RestOfAHookRunsAfterItSwitchesItsOwnObjectOff) {
  struct SelfOff : Component {
    bool finished = false;
    void onStart() override {
      object().setActive(false);
      // Reached only if switching the object off leaves the running hook and its component alive.
      finished = true;
    }
  };
  auto* c = world.createObject("o")->addComponent<SelfOff>();
  world.runFrame(0.0f);
  EXPECT_TRUE(c->finished);
  EXPECT_FALSE(c->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DelayedDestroyHappensAfterTheDelay) {
  SceneObject* o = world.createObject("o");
  world.destroy(o, 0.1f);
  // Four frames make 0.08 s, short of the 0.1 s delay. The fifth reaches it, and the object is
  // also freed within that frame.
  world.runFrames(4, 0.02f);
  EXPECT_FALSE(o->destroyed());
  world.runFrame(0.02f);
  EXPECT_EQ(world.objects().size(), 0u);
}

}  // namespace
}  // namespace platform
