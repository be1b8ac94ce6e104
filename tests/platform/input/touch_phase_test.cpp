/*
 * Drives Input with scripted touches and key taps and checks, frame by frame, what game code would
 * read. A test queues events through script(), then calls frame(), which runs the world once and
 * makes the events due in that frame visible. The last script argument delays an event by that
 * many frames, so 0, or leaving it out, means the next frame to run. The order of frame() calls is
 * therefore the timeline, and an expectation holds only for the frame just run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/input.hpp"
#include "platform/input/input_settings.hpp"
#include "platform/runtime/world.hpp"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct InputFixture : ::testing::Test {
  World world;
  // `world` has to be declared above this member, because its initializer already uses it.
  Input* input = world.addSystem(std::make_unique<Input>(world));
  void frame() { world.runFrame(kFrame); }
  // A missing finger is reported with its id and then read as Cancelled, so the helper never
  // dereferences null.
  TouchPhase phaseOf(int finger) const {
    const Touch* t = input->touchByFinger(finger);
    EXPECT_NE(t, nullptr) << "finger " << finger;
    return t ? t->phase : TouchPhase::Cancelled;
  }
};

TEST_F(InputFixture, OneTouchGoesThroughEveryPhaseThenLeaves) {
  input->script().press(1, {100, 100}, 0);
  input->script().move(1, {110, 105}, 1);
  // Nothing is scheduled for delay 2, so the third frame finds the finger resting: Stationary with
  // a zero delta. The release comes in the fourth.
  input->script().release(1, {120, 90}, 3);
  frame();
  EXPECT_EQ(phaseOf(1), TouchPhase::Began);
  EXPECT_EQ(input->touchByFinger(1)->position, (Vec2{100, 100}));
  frame();
  EXPECT_EQ(phaseOf(1), TouchPhase::Moved);
  EXPECT_EQ(input->touchByFinger(1)->deltaPosition, (Vec2{10, 5}));
  frame();
  EXPECT_EQ(phaseOf(1), TouchPhase::Stationary);
  EXPECT_EQ(input->touchByFinger(1)->deltaPosition, (Vec2{0, 0}));
  frame();
  EXPECT_EQ(phaseOf(1), TouchPhase::Ended);
  EXPECT_EQ(input->touchByFinger(1)->position, (Vec2{120, 90}));
  EXPECT_EQ(input->touchByFinger(1)->startPosition, (Vec2{100, 100}));
  frame();
  EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputFixture, PressAndReleaseInOneFrameAreSeenInTwoFrames) {
  // A quick tap between two frames must not vanish: code that polls for a touch that ends in
  // this frame would otherwise miss it.
  input->script().press(1, {10, 10});
  input->script().release(1, {12, 10});
  frame();
  EXPECT_EQ(phaseOf(1), TouchPhase::Began);
  frame();
  EXPECT_EQ(phaseOf(1), TouchPhase::Ended);
  EXPECT_EQ(input->touchByFinger(1)->position, (Vec2{12, 10}));
  frame();
  EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputFixture, MovesMergeAndAReleaseAfterAMoveEndsAtTheReleasePoint) {
  input->script().press(2, {0, 0}, 0);
  input->script().move(2, {5, 0}, 1);
  input->script().move(2, {9, 3}, 1);
  input->script().move(2, {20, 3}, 2);
  // The two moves at delay 1 become one Moved step from (0, 0) to (9, 3). At delay 2 a move and
  // the release share a frame: the release wins, and the touch ends at (25, 3), not (20, 3).
  input->script().release(2, {25, 3}, 2);
  frame();
  frame();
  EXPECT_EQ(phaseOf(2), TouchPhase::Moved);
  EXPECT_EQ(input->touchByFinger(2)->position, (Vec2{9, 3}));
  EXPECT_EQ(input->touchByFinger(2)->deltaPosition, (Vec2{9, 3}));
  frame();
  EXPECT_EQ(phaseOf(2), TouchPhase::Ended);
  EXPECT_EQ(input->touchByFinger(2)->position, (Vec2{25, 3}));
}

TEST_F(InputFixture, CancelledTouchKeepsItsLastPositionAndFingersKeepTheirOrder) {
  input->script().press(3, {30, 30}, 0);
  input->script().press(1, {10, 10}, 0);
  input->script().cancel(3, 1);
  frame();
  ASSERT_EQ(input->touchCount(), 2);
  EXPECT_EQ(input->touches()[0].fingerId, 3);  // finger-down order, not id order
  EXPECT_EQ(input->touches()[1].fingerId, 1);
  frame();
  EXPECT_EQ(phaseOf(3), TouchPhase::Cancelled);
  EXPECT_EQ(input->touchByFinger(3)->position, (Vec2{30, 30}));
  EXPECT_EQ(phaseOf(1), TouchPhase::Stationary);
  frame();
  ASSERT_EQ(input->touchCount(), 1);
  EXPECT_EQ(input->touches()[0].fingerId, 1);
}

TEST_F(InputFixture, AFingerPressedAgainInTheFrameItEndedStartsAFreshTouchNextFrame) {
  input->script().press(1, {0, 0}, 0);
  input->script().release(1, {0, 0}, 1);
  // Release and new press are both due in the second frame. One finger can show only one phase per
  // frame, so Ended is shown there and Began waits for the third.
  input->script().press(1, {50, 50}, 1);
  frame();
  frame();
  EXPECT_EQ(phaseOf(1), TouchPhase::Ended);
  frame();
  EXPECT_EQ(phaseOf(1), TouchPhase::Began);
  EXPECT_EQ(input->touchByFinger(1)->position, (Vec2{50, 50}));
}

TEST_F(InputFixture, MoveOrReleaseWithoutAPressIsIgnored) {
  input->script().move(input::settings::kMouseFingerId, {5, 5});  // a hovering mouse
  input->script().release(4, {5, 5});
  frame();
  EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputFixture, KeyTapBetweenFramesIsHeldOneFrameAndReleasedTheNext) {
  input->script().keyDown("Space");
  // Both events are due in the first frame. The key still counts as down and held there, and its
  // up is reported one frame later, for one frame.
  input->script().keyUp("Space");
  frame();
  EXPECT_TRUE(input->keyDown("Space"));
  EXPECT_TRUE(input->keyHeld("Space"));
  EXPECT_FALSE(input->keyUp("Space"));
  frame();
  EXPECT_FALSE(input->keyDown("Space"));
  EXPECT_FALSE(input->keyHeld("Space"));
  EXPECT_TRUE(input->keyUp("Space"));
  frame();
  EXPECT_FALSE(input->keyUp("Space"));
}

TEST_F(InputFixture, HeadlessRunsReadNoWindowEvents) {
  // No SDL video in tests: the window source stays out and nothing asks to quit.
  frame();
  EXPECT_FALSE(input->quitRequested());
  // This world has no renderer either, so the size is the default from the settings.
  EXPECT_EQ(input->screenSize(), (Vec2{input::settings::kDefaultScreenWidth, input::settings::kDefaultScreenHeight}));
}

}  // namespace
}  // namespace platform
