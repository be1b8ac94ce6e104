// A survival run in the real fight scene: the survival map is built with its course, the score
// markers go onto the player, enemies come in and score when beaten, and the run ends with the
// end-of-run buttons. Frames are drawn offscreen; the pictures go to the test's temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ai/ai_direction.hpp"
#include "core/ai/ai_manaj.hpp"
#include "core/ai/bot_ai.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_setup_settings.hpp"
#include "core/store/game_manager.hpp"
#include "core/modes/survival_settings.hpp"
#include "core/modes/survivor_map_generation.hpp"
#include "core/modes/unit_life.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "scenes/survival/danger_alert.hpp"
#include "tests/support/harness.hpp"
#include "tests/support/temp_folder.hpp"

namespace core {
namespace {

namespace ss = survival_settings;
using platform::SceneObject;

std::unique_ptr<test_support::Harness> loadSurvival(int mapSurvival, int playerType) {
  test_support::HarnessOptions options;
  options.offscreen = true;
  auto h = std::make_unique<test_support::Harness>(options);
  platform::random().setSeed(11);
  scenes::registerScenes(h->world());
  h->loadScene(scenes::fight::kSceneNumber);
  GameManager* gm = GameManager::instance.get();
  EXPECT_NE(gm, nullptr);
  if (!gm) return h;
  gm->Mode = 5;
  gm->Survival = true;
  gm->TwoPlayerSurvival = false;
  gm->mapSurvival = mapSurvival;
  gm->TypePl = {playerType, -1, -1, -1};
  gm->TeamPl = {0, 1, 2, 3};
  return h;
}

// Pictures of the run, kept only for the length of the test program.
std::string picture(const std::string& name) {
  static const test_support::TempFolder pictures("survival");
  return pictures / ("survival_" + name + ".png");
}

TEST(SurvivalScene, FirstMapRunsAComputerPlayerToTheEndOfItsRun) {
  auto h = loadSurvival(setup_settings::kSurvivalMapFirst, 3);
  platform::World& w = h->world();
  h->steps(60);
  auto* run = w.findObjectOfType<SurvivorMapGeneration>();
  ASSERT_NE(run, nullptr) << "the fight set-up builds the survival map";
  EXPECT_GT(run->object().transform().childCount(), 20) << "the course is laid out";
  StickmanManag* fight = w.findObjectOfType<StickmanManag>();
  ASSERT_NE(fight, nullptr);
  ASSERT_FALSE(fight->targets.empty());
  PlayerDirection* player = fight->targets.front().get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Team, 0) << "the player leads the list";
  EXPECT_TRUE(player->CharData->Survival);
  EXPECT_NE(w.find("ScoreMarker"), nullptr) << "ScoreSet has switched the score marker on";
  h->steps(60);
  int enemiesIn = 0;
  for (UnitLife* enemy : w.findObjectsOfType<UnitLife>()) enemiesIn += enemy ? 1 : 0;
  EXPECT_GT(enemiesIn, 0) << "enemies come in through their portals";
  EXPECT_TRUE(h->savePng(picture("start")));

  for (int i = 0; i < 300 && !w.find(ss::kReplayButton); ++i) h->steps(100);
  ASSERT_NE(w.find(ss::kReplayButton), nullptr) << "the computer player's run ends";
  h->steps(2);
  EXPECT_TRUE(h->savePng(picture("end")));
  EXPECT_NE(w.find(ss::kContinueButton), nullptr);
  EXPECT_EQ(SurvivorMapGeneration::bestScore(), static_cast<float>(std::max(run->TimeRecord, 0)));
}

TEST(SurvivalScene, AnIdleHumanLosesToTheEnemiesWithinTwoMinutes) {
  // The enemies are steered by the bot brain, which hunts the human-steered fighters: a human who
  // never touches the stick is run down.
  for (int mapSurvival : {setup_settings::kSurvivalMapFirst, setup_settings::kSurvivalMapSecond}) {
    SCOPED_TRACE(mapSurvival);
    auto h = loadSurvival(mapSurvival, 0);
    platform::World& w = h->world();
    h->steps(150);
    for (UnitLife* enemy : w.findObjectsOfType<UnitLife>(true)) {
      EXPECT_NE(enemy->object().getComponent<AiDirection>(), nullptr);
      EXPECT_FALSE(enemy->object().getComponent<BotAi>()->enabled());
    }
    constexpr int kTwoMinutes = 120 * 50;
    int steps = 150;
    for (; steps < kTwoMinutes && !w.find(ss::kReplayButton); steps += 50) h->steps(50);
    EXPECT_NE(w.find(ss::kReplayButton), nullptr) << "the idle human is still standing after two minutes";
    // The brain took its survival level and found the human to hunt.
    for (AiDirection* brain : w.findObjectsOfType<AiDirection>(true)) {
      EXPECT_TRUE(brain->AI_SurvivalMode);
      EXPECT_EQ(brain->Level, AiDirection::kSurvivalLevel);
      EXPECT_EQ(brain->OtherStickman.size(), 1u);
    }
  }
}

TEST(SurvivalScene, AnEnemyUnderAFallingMeteorStepsAsideAndAvoidsForAWhile) {
  auto h = loadSurvival(setup_settings::kSurvivalMapFirst, 0);
  platform::World& w = h->world();
  AiDirection* brain = nullptr;
  for (int i = 0; i < 40 && !brain; ++i) {
    h->steps(10);
    for (AiDirection* b : w.findObjectsOfType<AiDirection>())  // a shown enemy, its warnings armed
      if (b->object().getComponent<AiManaj>()->launch) brain = b;
  }
  ASSERT_NE(brain, nullptr);
  scenes::survival::DangerAlert* meteor = nullptr;
  for (auto* m : w.findObjectsOfType<scenes::survival::DangerAlert>(true))
    if (!m->object().activeSelf()) meteor = m;
  ASSERT_NE(meteor, nullptr);
  // Dropped just to the enemy's right, high above it.
  const platform::Vec2 enemy = brain->Playdir->corpsR->position();
  meteor->object().transform().setPose({enemy.x + 1.0f, 40.0f, 0.0f}, 0.0f);
  meteor->object().setActive(true);
  EXPECT_TRUE(brain->IsAvoiding);
  EXPECT_EQ(brain->Playdir->direction, (platform::Vec2{-1.0f, 0.0f}));
  h->steps(static_cast<int>(AiDirection::kAvoidSeconds * 50.0f) + 1);
  EXPECT_FALSE(brain->IsAvoiding);
}

TEST(SurvivalScene, SecondMapBuildsItsCourseAndThreeEnemies) {
  auto h = loadSurvival(setup_settings::kSurvivalMapSecond, 0);
  platform::World& w = h->world();
  h->steps(150);
  EXPECT_NE(w.find("SurvivalMap2"), nullptr);
  EXPECT_EQ(w.findObjectsOfType<UnitLife>(true).size(), 3u);
  EXPECT_TRUE(h->savePng(picture("second")));
}

}  // namespace
}  // namespace core
