/*
 * Plays scripted touches and keys into two on-screen sticks, one world frame at a time, and checks
 * the vector, the held state and the events that come out. The script queues input ahead and each
 * frame() consumes the part that is due, so the number of frame() calls between checks is part of
 * each test. Both sticks share one world and one Input, which lets the tests show that a touch or
 * key reaches the right stick and leaves the other alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.hpp"
#include "platform/input/joystick.hpp"
#include "platform/runtime/world.hpp"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Default screen 1280 x 720: knob travel 0.12 x 720 = 86.4 pixels.
constexpr float kTravel = 86.4f;
// The two presses lie on either side of the screen's middle, x = 640, so each belongs to one
// stick's half.
const Vec2 kLeftPress{200, 300};
const Vec2 kRightPress{1000, 300};

struct StickFixture : ::testing::Test {
  // Initialisers run from top to bottom: the world comes first, then the input system, then the
  // sticks that depend on them.
  World world;
  Input* input = world.addSystem(std::make_unique<Input>(world));
  Joystick* left = world.createObject("LeftStick")->addComponent<Joystick>(JoystickDefinition::left());
  Joystick* right = world.createObject("RightStick")->addComponent<Joystick>(JoystickDefinition::right());
  std::vector<std::string> events;

  void frame() { world.runFrame(kFrame); }
  // Logs the stick's events under a short name, so the order of calls can be compared as one list,
  // even across both sticks.
  void record(Joystick* s, const std::string& name) {
    s->onPress.add([this, name](const StickEvent&) { events.push_back(name + ".press"); });
    s->onDrag.add([this, name](const StickEvent&) { events.push_back(name + ".drag"); });
    s->onEndDrag.add([this, name](const StickEvent&) { events.push_back(name + ".endDrag"); });
    s->onRelease.add([this, name](const StickEvent& e) {
      events.push_back(name + ".release");
      // The vector must already be back at zero when the release handler runs, not only after the
      // frame.
      EXPECT_EQ(e.vector, (Vec2{0, 0}));
    });
  }
};

TEST_F(StickFixture, DragGivesTheDirectionScaledAndClampedToAQuarter) {
  struct Case {
    Vec2 offset;
    Vec2 expected;
  };
  const Case cases[] = {
      {{kTravel * 0.5f, 0}, {0.125f, 0}},
      {{0, -kTravel * 0.5f}, {0, -0.125f}},
      {{kTravel, 0}, {0.25f, 0}},
      {{500, 0}, {0.25f, 0}},
      {{-300, 400}, {-0.15f, 0.2f}},  // a 3-4-5 triangle far beyond the travel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
    // Takes four frames: the press, two moves and the release. All cases reuse finger 1 and the
    // same stick, so a state left over from one case would show in the next.
    input->script().drag(1, kLeftPress, kLeftPress + c.offset, 2);
    frame();
    EXPECT_TRUE(left->held());
    // The base sits where the finger went down, so a press alone has no offset and gives no
    // direction.
    EXPECT_EQ(left->vector(), (Vec2{0, 0}));
    frame();
    frame();
    EXPECT_NEAR(left->vector().x, c.expected.x, 1e-5f);
    EXPECT_NEAR(left->vector().y, c.expected.y, 1e-5f);
    // No tolerance here: rounding must not push the clamped length above 0.25. For the offset
    // (-300, 400) the direction is (-0.6, 0.8), which gives (-0.15, 0.2).
    EXPECT_LE(left->vector().length(), 0.25f);
    frame();  // released
    EXPECT_FALSE(left->held());
    EXPECT_EQ(left->vector().x, 0.0f);
    EXPECT_EQ(left->vector().y, 0.0f);
    EXPECT_EQ(right->vector(), (Vec2{0, 0}));
  }
}

TEST_F(StickFixture, FloatingBaseFollowsThePressAndKnobStaysWithinTravel) {
  input->script().press(1, kLeftPress);
  input->script().move(1, kLeftPress + Vec2{400, 0}, 1);
  frame();
  EXPECT_EQ(left->baseCentre(), kLeftPress);
  frame();
  // The finger is 400 pixels to the right, but the knob stops at 200 + 86.4 = 286.4.
  EXPECT_NEAR(left->knobCentre().x, kLeftPress.x + kTravel, 1e-3f);
  EXPECT_NEAR(left->knobCentre().y, kLeftPress.y, 1e-3f);
}

TEST_F(StickFixture, EventsComeInOrderAndATapSendsNoDragOrEndDrag) {
  record(left, "L");
  input->script().drag(1, kLeftPress, kLeftPress + Vec2{30, 0}, 2);
  for (int i = 0; i < 4; ++i) frame();
  // Each of the two moves sends a drag, and the release comes before the end of the drag. Code
  // that listens to both must expect that order.
  EXPECT_EQ(events, (std::vector<std::string>{"L.press", "L.drag", "L.drag", "L.release", "L.endDrag"}));
  events.clear();
  input->script().tap(1, kLeftPress);
  frame();
  frame();
  EXPECT_EQ(events, (std::vector<std::string>{"L.press", "L.release"}));
}

TEST_F(StickFixture, EachStickTakesOnlyTouchesThatBeginInItsHalf) {
  record(left, "L");
  record(right, "R");
  input->script().press(1, kLeftPress);
  input->script().press(2, kRightPress);
  input->script().move(1, kLeftPress + Vec2{0, kTravel}, 1);
  input->script().move(2, kRightPress + Vec2{-kTravel, 0}, 1);
  frame();
  frame();
  EXPECT_NEAR(left->vector().y, 0.25f, 1e-5f);
  EXPECT_NEAR(right->vector().x, -0.25f, 1e-5f);
  // A finger that started on the left keeps steering the left stick when it crosses over.
  input->script().move(1, kRightPress, 0);
  // Finger 1 is now 800 pixels right of its base, so the left stick points right, while the right
  // stick still follows finger 2.
  frame();
  EXPECT_GT(left->vector().x, 0.2f);
  EXPECT_NEAR(right->vector().x, -0.25f, 1e-5f);
}

TEST_F(StickFixture, TouchOnTheUserInterfaceDoesNotTakeAStick) {
  input->setTouchTakenBefore([](Vec2 p) { return p.x < 100 && p.y < 100; });
  // This point is also in the left stick's half, so only the filter above keeps the stick from
  // taking it.
  input->script().press(1, {50, 50});
  frame();
  EXPECT_FALSE(left->held());
  input->script().press(2, kLeftPress);
  frame();
  EXPECT_TRUE(left->held());
}

TEST_F(StickFixture, KeysGiveAQuarterLengthVectorInTheirCombinedDirection) {
  struct Case {
    std::vector<std::string> keys;
    // Names a stick by its fixture field; this->*c.stick below reads the pointer from the running
    // test.
    Joystick* StickFixture::*stick;
    Vec2 expected;
  };
  // About 0.177 on each axis, so a diagonal is as long as a single direction and not 1.41 times
  // longer.
  const float d = 0.25f / std::sqrt(2.0f);
  const Case cases[] = {
      {{"W"}, &StickFixture::left, {0, 0.25f}},
      {{"A"}, &StickFixture::left, {-0.25f, 0}},
      {{"W", "D"}, &StickFixture::left, {d, d}},
      {{"S", "A"}, &StickFixture::left, {-d, -d}},
      {{"Up"}, &StickFixture::right, {0, 0.25f}},
      {{"Down", "Right"}, &StickFixture::right, {d, -d}},
      {{"Left", "Right"}, &StickFixture::right, {0, 0}},  // held, but the keys cancel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.keys.front() << " x" << c.keys.size());
    for (auto& k : c.keys) input->script().keyDown(k);
    frame();
    Joystick* s = this->*c.stick;
    Joystick* other = s == left ? right : left;
    EXPECT_TRUE(s->held());
    EXPECT_NEAR(s->vector().x, c.expected.x, 1e-6f);
    EXPECT_NEAR(s->vector().y, c.expected.y, 1e-6f);
    EXPECT_LE(s->vector().length(), 0.25f);
    EXPECT_FALSE(other->held());
    // The keys must go up before the next case, or they would mix with its own.
    for (auto& k : c.keys) input->script().keyUp(k);
    frame();
    EXPECT_FALSE(s->held());
    EXPECT_EQ(s->vector(), (Vec2{0, 0}));
  }
}

TEST_F(StickFixture, ALoneStickAlsoAnswersToTheOtherSticksKeys) {
  // D belongs to the left stick, as the second half of the test shows. The right stick answers to
  // it only while the left one is off.
  left->setEnabled(false);  // one human: only the right stick is on screen
  input->script().keyDown("D");
  frame();
  EXPECT_TRUE(right->held());
  EXPECT_NEAR(right->vector().x, 0.25f, 1e-6f);
  input->script().keyUp("D");
  frame();
  EXPECT_FALSE(right->held());
  left->setEnabled(true);  // two sticks: each keeps its own keys
  input->script().keyDown("D");
  frame();
  EXPECT_FALSE(right->held());
  EXPECT_TRUE(left->held());
}

TEST_F(StickFixture, AFingerWinsOverTheKeysWhileItHoldsTheStick) {
  input->script().keyDown("W");
  input->script().press(1, kLeftPress);
  input->script().move(1, kLeftPress + Vec2{kTravel, 0}, 1);
  // The last argument counts frames from now: press in the first frame, move in the second,
  // release in the third. W stays down throughout.
  input->script().release(1, kLeftPress + Vec2{kTravel, 0}, 2);
  frame();
  EXPECT_EQ(left->vector(), (Vec2{0, 0}));  // finger at the centre
  frame();
  EXPECT_NEAR(left->vector().x, 0.25f, 1e-5f);
  frame();
  // Control passes to the key in the very frame the finger lifts, so the stick is not let go in
  // between.
  EXPECT_TRUE(left->held());  // the key is still down
  EXPECT_NEAR(left->vector().y, 0.25f, 1e-6f);
}

TEST_F(StickFixture, SwitchedOffStickLetsGoAtOnceAndIgnoresTouches) {
  input->script().press(1, kLeftPress);
  input->script().move(1, kLeftPress + Vec2{kTravel, 0}, 1);
  frame();
  frame();
  ASSERT_GT(left->vector().x, 0.0f);
  left->object().setActive(false);
  // No frame runs between the switch and these checks: letting go must not wait for the next input
  // update.
  EXPECT_FALSE(left->held());
  EXPECT_EQ(left->vector(), (Vec2{0, 0}));
  input->script().press(2, kLeftPress);
  frame();
  EXPECT_FALSE(left->held());
  left->object().setActive(true);
  // Fingers 1 and 2 are still down, so a new finger supplies a touch that begins while the stick
  // is on.
  input->script().press(3, kLeftPress);
  frame();
  EXPECT_TRUE(left->held());
}

TEST_F(StickFixture, HandlerOfADestroyedSubscriberIsDropped) {
  auto* subscriber = world.createObject("Listener")->addComponent<Component>();
  int calls = 0;
  // The handler is tied to the subscriber passed first, unlike those in record(), which have no
  // owner.
  left->onPress.add(*subscriber, [&](const StickEvent&) { ++calls; });
  world.destroy(&subscriber->object());
  // The destruction and the press fall in the same frame, so the handler must already be skipped
  // then, and its entry removed from the list.
  input->script().press(1, kLeftPress);
  frame();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(left->onPress.size(), 0);
}

}  // namespace
}  // namespace platform
