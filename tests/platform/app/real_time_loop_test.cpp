// The real-time loop, driven with given frame times and window states: a trip to the background
// makes stored data durable once, the loop stops on quit without running the frame, and frames
// are paced to the target rate only when the display does not pace them.
#include "platform/app/real_time_loop.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/app_services.hpp"
#include "platform/app/durability_hooks.hpp"
#include "platform/runtime/world.hpp"
#include "tests/support/harness.hpp"

namespace platform::app {
namespace {

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hook = onPauseOrQuit([this] { ++madeDurable; });
  }
  void TearDown() override { removePauseOrQuit(hook); }

  test_support::Harness h;
  RealTimeLoop loop{h.world(), h.engine()};
  int madeDurable = 0;
  int hook = 0;
};

TEST_F(LoopTest, EachTripToTheBackgroundMakesStoredDataDurableOnce) {
  const struct {
    bool inFront;
    int madeDurable;  // after this frame
  } frames[] = {{true, 0}, {false, 1}, {false, 1}, {false, 1}, {true, 1}, {true, 1}, {false, 2}, {true, 2}};
  for (const auto& f : frames) {
    EXPECT_TRUE(loop.frame(0.25f, f.inFront));
    EXPECT_EQ(madeDurable, f.madeDurable);
  }
  EXPECT_EQ(h.world().frameCount(), 8);
  EXPECT_FLOAT_EQ(h.world().unscaledTime(), 2.0f) << "the frames ran on the given real time";
}

TEST_F(LoopTest, AQuitStopsTheLoopBeforeTheNextFrame) {
  EXPECT_TRUE(loop.frame(0.1f, true));
  h.engine().app->quit();
  const int afterQuit = madeDurable;
  EXPECT_FALSE(loop.frame(0.1f, true));
  EXPECT_FALSE(loop.frame(0.1f, false));
  EXPECT_EQ(h.world().frameCount(), 1);
  EXPECT_EQ(madeDurable, afterQuit) << "a stopped loop pauses nothing";
}

TEST_F(LoopTest, FramesWaitForTheTargetRateWhenTheDisplayDoesNotPaceThem) {
  const struct {
    int targetFrameRate;
    double spent, idle;
  } cases[] = {{60, 0.0, 1.0 / 60.0}, {60, 0.01, 1.0 / 60.0 - 0.01}, {60, 0.05, 0.0}, {30, 0.01, 1.0 / 30.0 - 0.01},
               {0, 0.5, 0.5}};  // a rate below 1 counts as 1 a second
  for (const auto& c : cases) {
    h.engine().app->setTargetFrameRate(c.targetFrameRate);
    EXPECT_NEAR(loop.idleSeconds(c.spent), c.idle, 1e-9) << c.targetFrameRate << " fps, " << c.spent << " s";
  }
}

}  // namespace
}  // namespace platform::app
