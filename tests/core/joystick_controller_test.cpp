// The floating stick: a press shows the base where the finger went down, a drag moves the knob
// within its travel and gives the input through the sensitivity curve, the end of the drag centres
// both, the release hides the base. Driven through the interface's own pointer routing.
#include <gtest/gtest.h>

#include "core/fighter/joystick_controller.hpp"
#include "platform/ui/image.hpp"
#include "tests/platform/ui/ui_fixture.hpp"

namespace core {
namespace {

using platform::Vec2;
using platform::Vec3;
namespace ui = platform::ui;

struct FloatingStick : platform::test::UiFixture {
  FloatingStick() {
    platform::Image* pad = ui::makeImage(*canvas, "Pad", ui::RectLayout::at({0, 0}, {1000, 600}), {1, 1, 1, 0.1f});
    stick = pad->object().addComponent<JoystickController>();
    stick->maxPointDistance = 100.0f;
    stick->joystick = &ui::makeImage(pad->object(), "Base", ui::RectLayout::at({0, 0}, {160, 160}), {1, 1, 1, 0.5f})
                           ->object();
    stick->joystickPoint =
        &ui::makeImage(*stick->joystick, "Knob", ui::RectLayout::at({0, 0}, {60, 60}), {1, 1, 1, 1})->object();
    frame();  // started: the base goes to the origin, hidden
  }
  JoystickController* stick = nullptr;
};

TEST_F(FloatingStick, APressShowsTheBaseThereAndTheReleaseHidesIt) {
  EXPECT_FALSE(stick->joystick->activeSelf());
  EXPECT_EQ(stick->joystick->transform().position(), Vec3{});
  const Vec2 press = platform::test::kCentre + Vec2{120, -80};
  input->script().press(1, press);
  frame();
  EXPECT_TRUE(stick->joystick->activeSelf());
  EXPECT_EQ(stick->joystick->transform().position(), (Vec3{press.x, press.y, 0.0f}));
  input->script().release(1, press);
  frame(2);
  EXPECT_FALSE(stick->joystick->activeSelf());
  EXPECT_FALSE(stick->IsTouching());
}

TEST_F(FloatingStick, ADragGivesTheTravelThroughTheCurveUpToFullTravel) {
  struct Case {
    Vec2 drag;        // pixels from the press
    Vec2 input;       // (d / 100) x gain(|d| / 100), the linear gain by default
    Vec2 knob;        // the knob's local position: the drag, cut to 100 px
  };
  const Case cases[] = {
      {{50, 0}, {0.25f, 0.0f}, {50, 0}},
      {{0, -100}, {0.0f, -1.0f}, {0, -100}},
      {{300, 400}, {0.6f, 0.8f}, {60, 80}},  // 500 px: cut to full travel, gain 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.drag.x << ", " << c.drag.y);
    const Vec2 press = platform::test::kCentre;
    input->script().press(1, press);
    input->script().move(1, press + c.drag * 0.5f, 1);
    input->script().move(1, press + c.drag, 2);
    frame(3);
    const Vec3 in = stick->GetInputDirection();
    EXPECT_NEAR(in.x, c.input.x, 1e-5f);
    EXPECT_NEAR(in.y, c.input.y, 1e-5f);
    EXPECT_EQ(in.z, 0.0f);
    const Vec3 knob = stick->joystickPoint->transform().localPosition();
    EXPECT_NEAR(knob.x, c.knob.x, 1e-3f);
    EXPECT_NEAR(knob.y, c.knob.y, 1e-3f);
    // The end of the drag: no input, base and knob at the origin.
    input->script().release(1, press + c.drag);
    frame(2);
    EXPECT_EQ(stick->GetInputDirection(), Vec3{});
    EXPECT_EQ(stick->joystickPoint->transform().position(), Vec3{});
    EXPECT_FALSE(stick->joystick->activeSelf());
  }
}

TEST_F(FloatingStick, TheSensitivityCurveShapesTheGain) {
  stick->inputSensitivity = platform::Curve::constant(0.5f);  // half gain at every travel
  const Vec2 press = platform::test::kCentre;
  input->script().press(1, press);
  input->script().move(1, press + Vec2{0, 40}, 1);
  input->script().move(1, press + Vec2{0, 80}, 2);
  frame(3);
  EXPECT_NEAR(stick->GetInputDirection().y, 0.4f, 1e-5f);
}

}  // namespace
}  // namespace core
