// The end of a fight on real fighters: deaths leave the list, the fight ends once when one team is
// left, the winner's camera takes over, the survivors stop, and the rewards are paid and stored.
#include <gtest/gtest.h>

#include <limits>

#include "core/fight/after_game_upgrade.hpp"
#include "core/fighter/barre.hpp"
#include "core/fighter/congelation.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/fight/camera_dual_joystick.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/random.hpp"
#include "platform/storage/preferences_store.hpp"
#include "tests/core/fighter_fixture.hpp"

namespace core::testing {
namespace {

// A fight's end as the scene wires it: the camera and the winner's camera, the keeper of the
// living fighters with its replay and rating buttons, and the reward panel with its no-connection
// warning. Online unless the options say otherwise.
struct FightEndScene {
  explicit FightEndScene(test_support::HarnessOptions options = {}) : arena(options) {
    platform::World& w = arena.harness.world();
    arena.gameManager->HealthBar = true;
    arena.gameManager->Mode = 2;
    arena.gameManager->TypePl = {0, 1, -1, -1};
    arena.gameManager->TeamPl = {0, 1, 2, 3};
    platform::SceneObject* camObject = w.createObject(std::string(settings::kCameraObject));
    camera = camObject->addComponent<platform::Camera>();
    fightCam = camObject->addComponent<cameraDualJoystick>();
    fightCam->cam = camera;
    winCam = camObject->addComponent<WinCam>();
    winCam->cam = camera;
    winCam->setEnabled(false);
    fightCam->endGameBehavior = winCam;
    platform::SceneObject* managerObject = w.createObject("StickmanManag");
    manager = managerObject->addComponent<StickmanManag>();
    manager->cam = fightCam;
    replay = w.createObject("Replay");
    replay->setActive(false);
    manager->ReplayButton = replay;
    rate = w.createObject("Rate");
    rate->setActive(false);
    manager->RateButton = rate;
    platform::SceneObject* panel = w.createObject("Rewards");
    manager->agu = panel->addComponent<AfterGameUpgrade>();
    warning = w.createObject("WifiWarning");
    warning->setActive(false);
    manager->agu->wifiWarning = warning->ref();
    panel->setActive(false);
  }

  FighterArena arena;
  platform::Camera* camera = nullptr;
  cameraDualJoystick* fightCam = nullptr;
  WinCam* winCam = nullptr;
  StickmanManag* manager = nullptr;
  platform::SceneObject* replay = nullptr;
  platform::SceneObject* rate = nullptr;
  platform::SceneObject* warning = nullptr;
};

class FightEndTest : public ::testing::Test, protected FightEndScene {};

TEST_F(FightEndTest, TheLastEnemyDeathEndsTheFightOnceAndPaysTheRewards) {
  PlayerDirection* human = arena.spawnFighter(-5.0f, 0, 0);
  PlayerDirection* bot = arena.spawnFighter(5.0f, 1, 1);
  arena.harness.steps(150);  // past the 2.5 s minimum
  ASSERT_EQ(manager->targets.size(), 2u);

  bot->CharData->ApplyDamage(0.4f);
  EXPECT_FLOAT_EQ(bot->CharData->Hp, 0.6f);
  EXPECT_EQ(manager->targets.size(), 2u);
  bot->CharData->ApplyDamage(0.6f);  // exactly 0 kills
  EXPECT_TRUE(bot->CharData->death);
  EXPECT_EQ(manager->targets.size(), 1u);
  EXPECT_FALSE(bot->enabled());  // its control is off

  EXPECT_TRUE(manager->VictoryCalc);
  EXPECT_EQ(arena.gameManager->VictoryPl[0], 1);
  EXPECT_TRUE(replay->activeSelf());
  EXPECT_FALSE(human->enabled());  // survivors stop steering
  EXPECT_FALSE(fightCam->enabled());
  EXPECT_TRUE(winCam->enabled());
  // A human beating a level-0 bot earns 7 to 11 experience and 3 to 5 gold, paid and stored.
  EXPECT_GE(arena.gameManager->exp, 7);
  EXPECT_LE(arena.gameManager->exp, 11);
  EXPECT_GE(arena.gameManager->coins, 3);
  EXPECT_LE(arena.gameManager->coins, 5);
  GameManager::preferences().save();
  platform::storage::PreferencesStore reread(GameManager::preferences().path());
  EXPECT_EQ(reread.getInt(settings::kKeyExp), arena.gameManager->exp);
  EXPECT_EQ(reread.getInt(settings::kKeyGamesCounter), 1);

  // The winner's camera runs one step at half speed, then the normal step again.
  platform::World& w = arena.harness.world();
  arena.harness.frames(1, 0.02f);
  EXPECT_FLOAT_EQ(w.timeScale(), 0.5f);
  EXPECT_FLOAT_EQ(w.fixedStep(), 0.01f);
  arena.harness.frames(3, 0.02f);
  EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(w.fixedStep(), 0.02f);

  // The last fighter's death ends nothing more; the victory stays counted once.
  human->CharData->ApplyDamage(20.0f);
  EXPECT_EQ(arena.gameManager->VictoryPl[0], 1);
  EXPECT_TRUE(manager->targets.empty());
}

TEST_F(FightEndTest, ADeadFighterLosesItsCollidersAfterThreeSecondsAndItsBodiesAfterSix) {
  arena.gameManager->TypePl = {1, 1, 1, -1};
  arena.gameManager->TeamPl = {0, 1, 2, 3};
  arena.spawnFighter(-8.0f, 0, 1);
  arena.spawnFighter(0.0f, 1, 1);
  PlayerDirection* dying = arena.spawnFighter(8.0f, 2, 1);
  arena.harness.steps(10);
  dying->CharData->ApplyDamage(16.0f);  // a knock-out: two teams remain, the fight goes on
  EXPECT_FALSE(manager->VictoryCalc);
  EXPECT_EQ(manager->targets.size(), 2u);
  auto colliders = dying->object().getComponentsInChildren<platform::Collider>(true);
  arena.harness.steps(149);
  EXPECT_TRUE(colliders[0]->enabled());
  arena.harness.steps(2);
  for (auto* c : colliders) EXPECT_FALSE(c->enabled());
  arena.harness.steps(150);
  EXPECT_FALSE(dying->corpsR->simulated());
}

TEST_F(FightEndTest, WithoutHealthBarsHitsPushButOnlyAKnockOutEnds) {
  arena.gameManager->HealthBar = false;
  PlayerDirection* a = arena.spawnFighter(-5.0f, 0, 0);
  arena.spawnFighter(5.0f, 1, 1);
  arena.harness.steps(2);
  a->CharData->ApplyDamage(0.9f);
  EXPECT_FLOAT_EQ(a->CharData->Hp, 1.0f);
  a->CharData->ApplyDamage(15.0f);  // exactly 15 is an ordinary hit
  EXPECT_FLOAT_EQ(a->CharData->Hp, 1.0f);
  a->CharData->ApplyDamage(15.01f);
  EXPECT_TRUE(a->CharData->death);
}

TEST_F(FightEndTest, ASurvivorStunnedOrFrozenAtTheEndStaysStillWhenItsEffectEnds) {
  // Regression: the end of a stun or a freeze switched the hub back on that the fight's end had
  // switched off, and the winner steered again.
  PlayerDirection* human = arena.spawnFighter(-5.0f, 0, 0);
  PlayerDirection* bot = arena.spawnFighter(5.0f, 1, 1);
  arena.harness.steps(150);
  human->CharData->stunAct(0.5f);
  human->CharData->congelat(40);
  bot->CharData->ApplyDamage(20.0f);
  ASSERT_TRUE(manager->VictoryCalc);
  arena.harness.steps(50);  // both effects over
  ASSERT_FALSE(human->CharData->stun);
  ASSERT_FALSE(human->CharData->congel->enabled());
  EXPECT_FALSE(human->enabled());
  EXPECT_TRUE(human->corps[0]->enabled()) << "the rest of the figure comes back: it stands";
}

TEST_F(FightEndTest, AFullPurseAndTheTopExperienceSaturateWhenAFightPays) {
  // Regression: gold of 2147483647 overflowed at the next payment (undefined behaviour).
  arena.gameManager->coins = GameManager::kCoinsMax;
  arena.gameManager->exp = GameManager::kExpMax - 1;
  PlayerDirection* human = arena.spawnFighter(-5.0f, 0, 0);
  PlayerDirection* bot = arena.spawnFighter(5.0f, 1, 1);
  arena.harness.steps(150);
  bot->CharData->ApplyDamage(20.0f);
  ASSERT_TRUE(manager->VictoryCalc);
  EXPECT_EQ(arena.gameManager->coins, GameManager::kCoinsMax);
  EXPECT_EQ(arena.gameManager->exp, GameManager::kExpMax);
  EXPECT_EQ(GameManager::preferences().getInt(settings::kKeyCoins), GameManager::kCoinsMax);
  EXPECT_GT(manager->newLevel, 9000);
  EXPECT_GT(StickmanManag::thresholdOf(manager->newLevel + 1), GameManager::kExpMax);
  (void)human;
}

TEST(FightEndButtonsTest, TheRatingButtonAndTheNoConnectionWarningByCountRatingAndConnection) {
  // The rating question takes the replay button's place once more than nine deaths are counted
  // (the games counter rises at each death) and the player has not rated; offline, the rewards
  // wait and the first end of the run says why.
  struct Case {
    int gamesBefore;  // the stored games counter before the fight's one death
    bool rated;
    bool online;
    bool rateShown, replayShown, warningShown, paid;
  };
  const Case cases[] = {
      {9, false, true, true, false, false, true},   // the 10th death: more than nine
      {8, false, true, false, true, false, true},   // the 9th: not yet
      {40, true, true, false, true, false, true},   // rated: always the replay
      {0, false, false, false, true, true, false},  // offline: no rewards, the warning
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.gamesBefore << (c.rated ? " rated" : "") << (c.online ? "" : " offline"));
    test_support::HarnessOptions options;
    options.online = c.online;
    FightEndScene scene(options);
    auto& prefs = GameManager::preferences();
    prefs.setInt(settings::kKeyGamesCounter, c.gamesBefore);
    if (c.rated) prefs.setInt(settings::kKeyRated, 1);
    scene.arena.spawnFighter(-5.0f, 0, 0);
    PlayerDirection* bot = scene.arena.spawnFighter(5.0f, 1, 1);
    scene.arena.harness.steps(150);
    bot->CharData->ApplyDamage(20.0f);
    ASSERT_TRUE(scene.manager->VictoryCalc);
    EXPECT_EQ(scene.arena.gameManager->nombreParty, c.gamesBefore + 1);
    EXPECT_EQ(scene.rate->activeSelf(), c.rateShown);
    EXPECT_EQ(scene.replay->activeSelf(), c.replayShown);
    EXPECT_EQ(scene.warning->activeSelf(), c.warningShown);
    EXPECT_EQ(scene.arena.gameManager->warnWifi, !c.online);
    EXPECT_EQ(scene.arena.gameManager->coins > 0, c.paid);
  }
}

TEST(RewardTest, LevelsAndThresholdsInSinglePrecision) {
  struct Case {
    int exp, level;
  } cases[] = {{0, 0}, {11, 0}, {12, 1}, {44, 1}, {45, 2}, {100, 3}, {178, 4}, {278, 5}, {400, 6}, {712, 8}, {1112, 10}};
  for (auto c : cases) EXPECT_EQ(StickmanManag::levelOf(c.exp), c.level) << c.exp;
  int thresholds[] = {0, 11, 44, 100, 177, 277, 400};
  for (int l = 0; l < 7; ++l) EXPECT_EQ(StickmanManag::thresholdOf(l), thresholds[l]) << l;
  // Outside what a stored profile holds: no experience below 0, no threshold above an int.
  EXPECT_EQ(StickmanManag::levelOf(-5), 0);
  EXPECT_EQ(StickmanManag::thresholdOf(20000), std::numeric_limits<int>::max());
}

TEST_F(FightEndTest, GainsFollowWhoTookPartAndWhoWon) {
  struct Case {
    std::array<int, 4> types, teams;
    int winner;
    int expLo, expHi, goldLo, goldHi;
  } cases[] = {
      {{0, 1, -1, -1}, {0, 1, 2, 3}, 0, 7, 11, 3, 5},  // a human beats a level-0 bot
      {{0, 1, -1, -1}, {0, 1, 2, 3}, 1, 1, 1, 1, 1},   // the human loses
      {{1, 1, -1, -1}, {0, 1, 2, 3}, 0, 3, 5, 1, 2},   // bot against bot: halved
  };
  arena.harness.steps(1);  // the manager starts and finds the store
  for (auto& c : cases) {
    for (int seed = 1; seed <= 20; ++seed) {
      platform::random().setSeed(static_cast<uint64_t>(seed));
      arena.gameManager->TypePl = c.types;
      arena.gameManager->TeamPl = c.teams;
      manager->minTime = true;
      manager->expToWin = manager->goldToWin = 0;
      manager->CalcGain(c.winner);
      EXPECT_GE(manager->expToWin, c.expLo);
      EXPECT_LE(manager->expToWin, c.expHi);
      EXPECT_GE(manager->goldToWin, c.goldLo);
      EXPECT_LE(manager->goldToWin, c.goldHi);
    }
  }
  manager->minTime = false;  // within 2.5 s of the start a fight pays nothing
  manager->expToWin = manager->goldToWin = 0;
  manager->CalcGain(0);
  EXPECT_EQ(manager->expToWin, 0);
  EXPECT_EQ(manager->goldToWin, 0);
}

}  // namespace
}  // namespace core::testing
