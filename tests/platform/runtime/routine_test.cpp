// Routines: waits, ordering, and when they stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/world.hpp"

namespace platform {
namespace {

// Supplies small coroutines whose progress can be read from a log or a counter, and checks when
// the world resumes or drops them. A routine runs up to its first wait inside startRoutine, and
// after that only while frames are run. The counts expected below therefore include whatever
// happens before that first wait. The log and the counters belong to the test, and the routines
// reach them through pointers.
struct Runner : Component {
  std::vector<std::string>* log = nullptr;

  // The text is taken by value so that the coroutine keeps its own copy; a reference to the
  // caller's temporary would dangle after the first wait.
  Routine waitThenLog(std::string what, float seconds) {
    log->push_back(what + ".begin");
    co_await waitSeconds(seconds);
    log->push_back(what + ".end");
  }
  Routine everyFrame(int* count) {
    for (;;) {
      // Counts before waiting, so starting the routine already gives 1.
      ++*count;
      co_await nextFrame();
    }
  }
  Routine everyStep(int* count) {
    for (;;) {
      // Waits before counting, so the count equals the steps that have run since the start.
      co_await nextStep();
      ++*count;
    }
  }
  Routine child() {
    co_await waitSeconds(0.04f);
    log->push_back("child.done");
  }
  Routine parent() {
    co_await child();
    log->push_back("parent.after");
  }
  Routine untilFlag(bool* flag) {
    co_await waitUntil([flag] { return *flag; });
    log->push_back("flag");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Runner* make() {
    auto* r = world.createObject("o")->addComponent<Runner>();
    r->log = &log;
    return r;
  }
  World world;
  std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesOnTheGameClock) {
  Runner* r = make();
  r->startRoutine(r->waitThenLog("a", 0.1f));
  EXPECT_EQ(log, (std::vector<std::string>{"a.begin"}));
  // Four frames reach 0.08 s, short of 0.1 s; the fifth completes the wait.
  world.runFrames(4, 0.02f);
  EXPECT_EQ(log.size(), 1u);
  world.runFrame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.begin", "a.end"}));
}

TEST_F(RoutineTest, RoutinesDueTogetherResumeFirstInFirstOut) {
  Runner* r = make();
  r->startRoutine(r->waitThenLog("x", 0.04f));
  r->startRoutine(r->waitThenLog("y", 0.04f));
  r->startRoutine(r->waitThenLog("z", 0.02f));
  // One long frame makes all three due. z was due earliest, at 0.02 s, so it goes first; x and y
  // share 0.04 s and keep the order in which they were started.
  world.runFrame(0.04f);
  EXPECT_EQ(log, (std::vector<std::string>{"x.begin", "y.begin", "z.begin", "z.end", "x.end", "y.end"}));
}

TEST_F(RoutineTest, SurvivesItsComponentSwitchedOffAndStopsWithItsObject) {
  Runner* r = make();
  int frames = 0;
  r->startRoutine(r->everyFrame(&frames));
  r->setEnabled(false);
  world.runFrames(3, 0.02f);
  // One count at the start plus one for each of three frames, with the component switched off
  // throughout.
  EXPECT_EQ(frames, 4);
  r->object().setActive(false);
  world.runFrames(3, 0.02f);
  EXPECT_EQ(frames, 4);
  r->object().setActive(true);  // stopped routines do not come back
  world.runFrames(3, 0.02f);
  EXPECT_EQ(frames, 4);
}

TEST_F(RoutineTest, StopsWhenItsComponentIsDestroyedAndByHandle) {
  Runner* a = make();
  Runner* b = make();
  int fa = 0, fb = 0;
  a->startRoutine(a->everyFrame(&fa));
  RoutineHandle h = b->startRoutine(b->everyFrame(&fb));
  // Destroys the component alone, not the object that holds it.
  world.destroy(static_cast<Component*>(a));
  b->stopRoutine(h);
  world.runFrames(3, 0.02f);
  EXPECT_EQ(fa, 1);
  EXPECT_EQ(fb, 1);
  EXPECT_EQ(world.routines().size(), 0u);
}

TEST_F(RoutineTest, NextStepWaitsResumeOncePerPhysicsStep) {
  Runner* r = make();
  int steps = 0;
  r->startRoutine(r->everyStep(&steps));
  world.runFrame(0.06f);  // three steps
  EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesAfterItFinishes) {
  Runner* r = make();
  r->startRoutine(r->parent());
  world.runFrame(0.02f);
  EXPECT_TRUE(log.empty());
  world.runFrame(0.02f);  // the child's wait ends; the parent sees it by the next frame
  world.runFrame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"child.done", "parent.after"}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrameAndTimeScaleZeroHoldsTimeWaits) {
  Runner* r = make();
  bool flag = false;
  r->startRoutine(r->untilFlag(&flag));
  r->startRoutine(r->waitThenLog("t", 0.02f));
  // Holds the timed wait only: the condition is still checked in every frame, which is why "flag"
  // can arrive while "t.end" cannot.
  world.setTimeScale(0.0f);
  world.runFrames(5, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"t.begin"}));
  flag = true;
  world.runFrame(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"t.begin", "flag"}));
  world.setTimeScale(1.0f);
  world.runFrame(0.02f);
  EXPECT_EQ(log.back(), "t.end");
}

TEST_F(RoutineTest, KeptObjectsKeepTheirRoutinesAcrossASceneLoad) {
  world.registerScene(0, "a", [](World&) {});
  Runner* kept = make();
  Runner* lost = make();
  int fk = 0, fl = 0;
  kept->startRoutine(kept->everyFrame(&fk));
  lost->startRoutine(lost->everyFrame(&fl));
  world.keepAcrossLoads(&kept->object());
  world.loadScene(0);
  world.runFrame(0.02f);  // the load happens at the end of this frame
  world.runFrames(2, 0.02f);
  // One at the start, one in the frame that ends with the load and two after it. The lost routine
  // gets the first two, because it resumes before the load removes its object.
  EXPECT_EQ(fk, 4);
  EXPECT_EQ(fl, 2);
}

}  // namespace
}  // namespace platform
