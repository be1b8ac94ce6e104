// What a player sees of a fight: two fighters on ground framed by the fight camera, with their
// health bars showing after hits. The frame is drawn offscreen and probed; it is also written to
// fight_view.png in the temporary folder for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/fight/camera_dual_joystick.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite.hpp"
#include "tests/core/fighter_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace core::testing {
namespace {

struct Counts {
  int dark = 0;       // fighter limbs
  int barGreen = 0;   // health bars
};

Counts countPixels(platform::Renderer& r, int x0, int x1) {
  Counts c;
  for (int y = 0; y < r.screenHeight(); y += 2)
    for (int x = x0; x < x1; x += 2) {
      platform::Pixel p = r.readPixel(x, y);
      if (p.r < 50 && p.g < 50 && p.b < 60) ++c.dark;
      if (p.g > 180 && p.r < 120 && p.b < 130) ++c.barGreen;
    }
  return c;
}

TEST(FightViewTest, TheFightCameraFramesBothFightersAndTheirHealthBars) {
  test_support::HarnessOptions options;
  options.offscreen = true;
  options.screenWidth = 640;
  options.screenHeight = 360;
  FighterArena arena(options);
  arena.gameManager->HealthBar = true;
  arena.gameManager->Mode = 2;
  platform::World& w = arena.harness.world();
  w.find("Ground")->addComponent<platform::Sprite>(platform::SpriteShape::Rectangle, platform::Vec2{200.0f, 1.0f},
                                                   platform::Color::rgb(90, 140, 60));
  platform::SceneObject* camObject = w.createObject(std::string(settings::kCameraObject));
  camObject->transform().setPosition({30.0f, 20.0f, -10.0f});  // far off: the camera must find them
  auto* camera = camObject->addComponent<platform::Camera>();
  auto* fightCam = camObject->addComponent<cameraDualJoystick>();
  fightCam->cam = camera;
  auto* manager = w.createObject("StickmanManag")->addComponent<StickmanManag>();
  fightCam->sMan = manager;

  PlayerDirection* a = arena.spawnFighter(-6.0f, 0, 0);
  PlayerDirection* b = arena.spawnFighter(6.0f, 1, 1);
  arena.harness.frames(200, 1.0f / 60.0f);
  a->CharData->ApplyDamage(0.3f);
  b->CharData->ApplyDamage(0.6f);
  arena.harness.frames(5, 1.0f / 60.0f);
  const test_support::TempFolder pictures("fight-view");
  ASSERT_TRUE(arena.harness.savePng(pictures / "fight_view.png"));

  EXPECT_EQ(fightCam->OptionViewCam, 1);  // one human against one opponent
  EXPECT_NEAR(camera->orthographicSize, cameraDualJoystick::kBaseSize + (12.0f - 16.9f) / 5.0f, 1.5f);
  platform::Renderer& r = arena.harness.renderer();
  Counts left = countPixels(r, 0, r.screenWidth() / 2);
  Counts right = countPixels(r, r.screenWidth() / 2, r.screenWidth());
  EXPECT_GT(left.dark, 40);
  EXPECT_GT(right.dark, 40);
  EXPECT_GT(left.barGreen, 4);
  EXPECT_GT(right.barGreen, 2);
}

}  // namespace
}  // namespace core::testing
