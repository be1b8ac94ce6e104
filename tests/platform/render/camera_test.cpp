// Camera: world <-> screen conversions, the viewed rectangle and the aspect from the screen.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {
namespace {

// The size is half the viewed height in world units; the viewport is given in fractions of the
// screen.
struct CameraCase {
  Vec2 position;
  float rotation;
  float size;
  Rect viewport;
};

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = world.addSystem(std::make_unique<Renderer>(world, nullptr));
    // A fixed size without a window: the pixel values expected in the tests follow from 1280 x
    // 720.
    renderer->setHeadlessScreenSize(1280, 720);
    camera = world.createObject("cam")->addComponent<Camera>();
  }
  World world;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, KnownPointsOfAnUnturnedCamera) {
  camera->orthographicSize = 5.0f;  // 720 px over 10 units: 72 px per unit
  camera->transform().setPosition({2.0f, 1.0f, -10.0f});
  EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 72.0f);
  Vec2 centre = camera->worldToScreenPoint({2.0f, 1.0f});
  EXPECT_FLOAT_EQ(centre.x, 640.0f);
  EXPECT_FLOAT_EQ(centre.y, 360.0f);
  // Screen points count from the bottom-left: one unit up in the world is 72 px up.
  Vec2 up = camera->worldToScreenPoint({2.0f, 2.0f});
  EXPECT_FLOAT_EQ(up.y, 432.0f);
  Vec2 bottomLeft = camera->screenToWorldPoint({0.0f, 0.0f});
  // Half the width is 5 * 1280 / 720 = 8.89 units, so the left edge is at 2 - 8.89 = -6.89 and the
  // bottom at 1 - 5 = -4.
  EXPECT_NEAR(bottomLeft.x, 2.0f - 5.0f * 1280.0f / 720.0f, 1e-4f);
  EXPECT_NEAR(bottomLeft.y, -4.0f, 1e-4f);
  Vec2 topRight = camera->screenToWorldPoint({1280.0f, 720.0f});
  EXPECT_NEAR(topRight.y, 6.0f, 1e-4f);
  Rect view = camera->worldRect();
  EXPECT_NEAR(view.height, 10.0f, 1e-4f);
  EXPECT_NEAR(view.width, 10.0f * 1280.0f / 720.0f, 1e-4f);
  // The rectangle's y is its lower edge, the same -4 as the bottom-left corner above.
  EXPECT_NEAR(view.y, -4.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenWorldRoundTripForMovedTurnedAndSplitCameras) {
  const CameraCase cases[] = {
      {{0, 0}, 0, 5, {0, 0, 1, 1}},
      {{13.5f, -4}, 0, 11.69f, {0, 0, 1, 1}},
      {{-3, 7}, 30, 2, {0, 0, 1, 1}},
      {{1, 1}, -90, 8, {0.5f, 0, 0.5f, 1}},    // right half of the screen
      {{0, 0}, 180, 0.5f, {0, 0.25f, 1, 0.5f}},
  };
  // Some of these lie outside the split viewports, such as (0, 0) for the right half: the
  // conversions must undo each other there too.
  const Vec2 screenPoints[] = {{0, 0}, {640, 360}, {1279, 719}, {17, 600}, {1000, 3}};
  for (const CameraCase& c : cases) {
    // One camera serves all cases, so each case sets pose, size and viewport anew and nothing
    // carries over from the one before.
    camera->transform().setPose(c.position, c.rotation);
    camera->orthographicSize = c.size;
    camera->viewport = c.viewport;
    for (Vec2 s : screenPoints) {
      Vec2 w = camera->screenToWorldPoint(s);
      Vec2 back = camera->worldToScreenPoint(w);
      EXPECT_NEAR(back.x, s.x, 1e-2f) << "camera at " << c.position.x << ", turned " << c.rotation;
      EXPECT_NEAR(back.y, s.y, 1e-2f) << "camera at " << c.position.x << ", turned " << c.rotation;
    }
    // The camera's position is the centre of its viewport.
    Rect px = camera->pixelRect();
    // A round trip alone would pass if both directions were wrong in the same way; this ties them
    // to a known pixel. For the right half, x starts at 640 and is 640 wide, so the centre is
    // (960, 360).
    Vec2 centre = camera->worldToScreenPoint(c.position);
    EXPECT_NEAR(centre.x, px.x + px.width / 2, 1e-2f);
    EXPECT_NEAR(centre.y, px.y + px.height / 2, 1e-2f);
  }
}

TEST_F(CameraTest, TurnedCameraSeesAGrownRectangleAndAspectFollowsTheScreen) {
  camera->orthographicSize = 1.0f;
  renderer->setHeadlessScreenSize(200, 200);
  camera->transform().setRotation(45.0f);
  Rect view = camera->worldRect();  // a 2 x 2 square turned 45 degrees: 2 sqrt 2 wide
  EXPECT_NEAR(view.width, 2.0f * std::sqrt(2.0f), 1e-4f);
  // The turned square reaches sqrt 2 = 1.414 along the x axis. A box at 1.3..1.4 is inside, though
  // an unturned view would end at 1, and one starting at 1.5 is past the corner.
  EXPECT_TRUE(camera->sees({1.3f, -0.05f, 0.1f, 0.1f}));
  EXPECT_FALSE(camera->sees({1.5f, -0.05f, 0.1f, 0.1f}));
  renderer->setHeadlessScreenSize(720, 1280);  // portrait
  // The camera was not touched since the resize, so the aspect has to come from the screen's
  // present size: 0.5625, not the 1 of the square screen.
  EXPECT_FLOAT_EQ(camera->aspect(), 720.0f / 1280.0f);
}

}  // namespace
}  // namespace platform
