// A survival run in the real fight scene: the survival map is built with its course, the score
// markers go onto the player, enemies come in and score when beaten, and the run ends with the
// end-of-run buttons. Frames are drawn offscreen; the pictures go to the test's temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/fighter/char_hp.hpp"
#include "core/fight/fight_setup_settings.hpp"
#include "core/store/game_manager.hpp"
#include "core/modes/survival_settings.hpp"
#include "core/modes/survivor_map_generation.hpp"
#include "core/modes/unit_life.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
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
