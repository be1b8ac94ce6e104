// The fight camera worked by hand on standing fighters: the view and its size from who fights and
// how far apart they stand, and the winner's camera: one slow step, the size's first cut and the
// follow gain that grows by 0.15 a step up to 7.
#include <gtest/gtest.h>

#include "core/fight/camera_dual_joystick.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct CameraArena {
  CameraArena() {
    arena.gameManager->Mode = 2;
    platform::World& w = arena.harness.world();
    platform::SceneObject* camObject = w.createObject(std::string(settings::kCameraObject));
    camObject->transform().setPosition({0.0f, 3.0f, -10.0f});
    camera = camObject->addComponent<platform::Camera>();
    follow = camObject->addComponent<cameraDualJoystick>();
    follow->cam = camera;
    winner = camObject->addComponent<WinCam>();
    winner->cam = camera;
    winner->setEnabled(false);
    follow->endGameBehavior = winner;
    manager = w.createObject("StickmanManag")->addComponent<StickmanManag>();
    follow->sMan = manager;
  }
  FighterArena arena;
  platform::Camera* camera = nullptr;
  cameraDualJoystick* follow = nullptr;
  WinCam* winner = nullptr;
  StickmanManag* manager = nullptr;
};

TEST(FightCameraTest, TwoFightersAreFramedByAViewWhoseSizeGrowsWithTheirDistance) {
  // 26.9 m apart, 10 beyond the reference distance: view 1 (a human against one) grows the size by
  // a fifth of that, to 13.69; view 2 (two humans, or no human) by a quarter, to 14.19.
  struct Case {
    int typeA, typeB;
    int view;
    float divisor;
    float sizeAt26_9;
  };
  for (Case c : {Case{0, 1, 1, 5.0f, 13.69f}, Case{0, 0, 2, 4.0f, 14.19f}, Case{1, 3, 2, 4.0f, 14.19f}}) {
    SCOPED_TRACE(::testing::Message() << "types " << c.typeA << ", " << c.typeB);
    CameraArena scene;
    PlayerDirection* a = scene.arena.spawnFighter(-13.45f, 0, c.typeA);
    PlayerDirection* b = scene.arena.spawnFighter(13.45f, 1, c.typeB);
    scene.arena.harness.frames(20, kFrame);
    ASSERT_EQ(scene.follow->OptionViewCam, c.view);
    for (int i = 0; i < 30; ++i) {
      scene.arena.harness.frames(1, kFrame);
      const float d = platform::Vec2::distance(a->AvanceCorps->position(), b->AvanceCorps->position());
      ASSERT_NEAR(scene.camera->orthographicSize, cameraDualJoystick::kBaseSize + (d - 16.9f) / c.divisor, 1e-3f);
    }
    EXPECT_NEAR(scene.camera->orthographicSize, c.sizeAt26_9, 0.15f);  // the figures sway a little
  }
}

TEST(FightCameraTest, TheWinnersCameraCutsTheSizeOnceThenFollowsWithAGainCappedAtSeven) {
  CameraArena scene;
  PlayerDirection* a = scene.arena.spawnFighter(-13.45f, 0, 0);
  scene.arena.spawnFighter(13.45f, 1, 0);
  scene.arena.harness.frames(20, kFrame);
  scene.camera->orthographicSize = 14.0f;
  scene.follow->endGamer(&a->AvanceCorps->transform());
  scene.follow->endGamer(nullptr);  // a second hand-over changes nothing
  EXPECT_EQ(scene.winner->player, &a->AvanceCorps->transform());
  EXPECT_FALSE(scene.follow->enabled());
  platform::World& w = scene.arena.harness.world();
  // Its first step (at half speed: 0.01 s): 14 - (14 / 200 + 2).
  while (scene.winner->time < 1) w.runFrame(0.01f);
  EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 14.0f - (14.0f / 200.0f + 2.0f));
  EXPECT_EQ(scene.winner->speed, 0.0f);
  // Then 0.15 a step: 6.9 after 46 steps, 7 after 47, and 7 from then on.
  auto stepTo = [&](int time) {
    while (scene.winner->time < time) w.runFrame(w.fixedStep());
  };
  stepTo(1 + 46);
  EXPECT_NEAR(scene.winner->speed, 6.9f, 1e-4f);
  stepTo(1 + 47);
  EXPECT_FLOAT_EQ(scene.winner->speed, 7.0f);
  stepTo(1 + 200);
  EXPECT_FLOAT_EQ(scene.winner->speed, 7.0f);
  // By then it sits on the winner.
  EXPECT_NEAR(scene.camera->transform().position().x, a->AvanceCorps->position().x, 0.5f);
}

}  // namespace
}  // namespace core::testing
