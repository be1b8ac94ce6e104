#pragma once
// A headless world with input and the interface on a 1280 x 720 screen, and a canvas whose
// reference resolution is that screen (one canvas unit = one pixel, origin at the screen centre).
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/input.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_builders.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform::test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr Vec2 kScreen{1280, 720};
inline constexpr Vec2 kCentre{640, 360};

struct UiFixture : ::testing::Test {
  World world;
  Input* input = world.addSystem(std::make_unique<Input>(world));
  UiSystem* ui = world.addSystem(std::make_unique<UiSystem>(world));
  SceneObject* canvas = nullptr;

  UiFixture() {
    input->setScreenSize(kScreen);
    canvas = ui::makeCanvas(world, "Canvas", CanvasDefinition{.referenceResolution = kScreen});
  }
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) world.runFrame(kFrame);
  }
  // Press and release at a screen point, then one more frame for the release.
  void tap(Vec2 p, int finger = 1) {
    input->script().tap(finger, p);
    frame(2);
  }
  // A scripted drag run to its end.
  void drag(Vec2 from, Vec2 to, int moveFrames, int finger = 1) {
    frame(input->script().drag(finger, from, to, moveFrames));
  }
};

}  // namespace platform::test
