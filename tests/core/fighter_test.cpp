// The real fighter template on flat ground: it stands, walks where it is steered, goes limp and
// stands up again, its hand follows the stick, and an arm stun lets go of the hand in time.
#include <gtest/gtest.h>

#include "core/fighter/equilibre.hpp"
#include "core/fighter/pied.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

void steer(PlayerDirection& f, platform::Vec2 stick) {
  f.directionJoy = stick * 4.0f;
  f.direction = stick.normalized();
  if (stick.x != 0.0f || stick.y != 0.0f) f.dirPower = f.direction;
}

TEST(FighterTest, LeftAloneOnFlatGroundItStaysUpright) {
  FighterArena arena;
  PlayerDirection* f = arena.spawnFighter(0.0f);
  float worst = 0.0f;
  for (int i = 0; i < 3000; ++i) {
    arena.harness.steps(1);
    worst = std::max(worst, FighterArena::lean(*f));
  }
  EXPECT_LT(worst, 25.0f);
  EXPECT_GT(f->tete->position().y, 2.5f);  // on its feet, not lying down
  EXPECT_LT(std::fabs(f->corpsR->position().x), 3.0f);
}

TEST(FighterTest, AStickHeldSidewaysWalksItThatWay) {
  for (float side : {1.0f, -1.0f}) {
    FighterArena arena;
    PlayerDirection* f = arena.spawnFighter(0.0f);
    arena.harness.steps(50);
    float start = f->corpsR->position().x;
    for (int i = 0; i < 500; ++i) {
      steer(*f, {0.25f * side, 0.0f});
      arena.harness.steps(1);
    }
    EXPECT_GT((f->corpsR->position().x - start) * side, 10.0f) << "side " << side;
    EXPECT_GT(f->tete->position().y, 2.0f);
  }
}

TEST(FighterTest, PullingDownSoonAfterAGroundContactGoesLimpAndLettingGoStandsUp) {
  FighterArena arena;
  arena.gameManager->EnergyShield = false;  // with the shield rule, pulling down charges it instead
  PlayerDirection* f = arena.spawnFighter(0.0f);
  // Wait for a fresh ground contact (the timer is set to 100 then counts down).
  int waited = 0;
  while (f->ColTime <= 80 && waited++ < 400) arena.harness.steps(1);
  ASSERT_GT(f->ColTime, 80);
  steer(*f, {0.0f, -0.25f});
  arena.harness.steps(1);
  EXPECT_TRUE(f->GoDown);
  EXPECT_FALSE(f->corps[0]->enabled());
  EXPECT_FALSE(f->pieds[0]->enabled());
  arena.harness.steps(60);
  float limpHead = f->tete->position().y;
  steer(*f, {0.0f, 0.0f});
  arena.harness.steps(1);
  EXPECT_TRUE(f->GoUp);
  EXPECT_TRUE(f->corps[0]->enabled());
  arena.harness.steps(200);
  EXPECT_GT(f->tete->position().y, limpHead);
  EXPECT_LT(FighterArena::lean(*f), 25.0f);
}

TEST(FighterTest, FromTheAirPullingDownDoesNotGoLimp) {
  FighterArena arena;
  arena.gameManager->EnergyShield = false;
  PlayerDirection* f = arena.spawnFighter(0.0f);
  arena.harness.steps(1);
  f->ColTime = 50;  // the last ground contact was 50 steps ago
  steer(*f, {0.0f, -0.25f});
  arena.harness.steps(1);
  EXPECT_FALSE(f->GoDown);
}

TEST(FighterTest, TheSteeredHandFollowsTheStick) {
  FighterArena arena;
  PlayerDirection* f = arena.spawnFighter(0.0f);
  arena.harness.steps(100);
  for (int i = 0; i < 25; ++i) {
    steer(*f, {0.0f, 0.25f});
    arena.harness.steps(1);
  }
  EXPECT_GT(f->rb->position().y, f->tete->position().y - 0.5f);  // the hand is up high
  for (int i = 0; i < 25; ++i) {
    steer(*f, {0.25f, 0.0f});
    arena.harness.steps(1);
  }
  EXPECT_GT(f->rb->position().x, f->corpsR->position().x + 1.0f);  // and out in front
}

TEST(FighterTest, AnArmStunOf100FreesTheHandInItsFourteenthStep) {
  FighterArena arena;
  PlayerDirection* f = arena.spawnFighter(0.0f);
  arena.harness.steps(100);
  f->stunBras = 100.0f;
  int freedAt = 0;
  for (int step = 1; step <= 20 && freedAt == 0; ++step) {
    steer(*f, {0.25f, 0.0f});
    arena.harness.steps(1);
    if (f->stunBras <= 1.0f) freedAt = step;
  }
  EXPECT_EQ(freedAt, 14);  // 100 / 1.4^14 < 1 < 100 / 1.4^13
}

}  // namespace
}  // namespace core::testing
