// The computer fighter on the real fighter template: its scan period and release chances by level,
// the choice of the nearest enemy it can see, the jump it picks over lava, letting the stick go to
// fire a sword, and the end of scanning once no enemy is left. Every draw is seeded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ai/bot_ai.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "tests/core/fighter_fixture.hpp"
#include "weapons/sword/sword_cont.hpp"
#include "weapons/sword/sword_template.hpp"

namespace core::testing {
namespace {

using platform::Vec2;

constexpr uint64_t kSeed = 20240611u;

struct Scan {
  int step;
  Vec2 direction;
  Vec2 directionJoy;
  int target;
  bool see;
  bool seeSol;
  int state;
};

// A flat arena with the list of living fighters in versus mode; each case makes its own.
class BotArena {
 public:
  BotArena() {
    platform::log::setQuiet(true);
    platform::random().setSeed(kSeed);
    arena.gameManager->Mode = 1;
    platform::World& w = world();
    w.createObject(std::string(settings::kSoundObject))->addComponent<platform::AudioSource>();
    w.createObject(std::string(settings::kCameraObject))->addComponent<platform::AudioSource>();
    manager = w.createObject("StickmanManag")->addComponent<StickmanManag>();
  }
  ~BotArena() { platform::log::setQuiet(false); }
  BotArena(const BotArena&) = delete;
  BotArena& operator=(const BotArena&) = delete;

  platform::World& world() { return arena.harness.world(); }

  // A fighter whose computer control is switched on at `level`, as the fight set-up does.
  BotAi* spawnBot(float x, int team, int level) {
    PlayerDirection* hub = arena.spawnFighter(x, team, level + 1);
    auto* bot = hub->object().addComponent<BotAi>();
    bot->setEnabled(false);
    bot->level = level;
    bot->setEnabled(true);
    return bot;
  }

  // A static box of the given tag and layer, bottom-left corner at `from`.
  void addBox(Vec2 from, Vec2 size, int layer, std::string_view tag) {
    platform::SceneObject* o = world().createObject("Box");
    o->tag = std::string(tag);
    o->setLayer(layer);
    o->transform().setPosition({from.x + size.x * 0.5f, from.y + size.y * 0.5f, 0.0f});
    o->addComponent<platform::RigidBody>()->setBodyType(platform::BodyType::Static);
    o->addComponent<platform::BoxCollider>()->setSize(size);
  }

  // Runs `count` steps and records each scan: the bot sets JoystickTouch, which is cleared here
  // before every step.
  std::vector<Scan> run(BotAi& bot, int count) {
    std::vector<Scan> scans;
    PlayerDirection& hub = *bot.object().getComponent<PlayerDirection>();
    for (int i = 0; i < count; ++i) {
      hub.JoystickTouch = false;
      arena.harness.steps(1);
      if (hub.JoystickTouch) scans.push_back({i, hub.direction, hub.directionJoy, bot.target, bot.See, bot.SeeSol, bot.State});
    }
    return scans;
  }

  FighterArena arena;
  StickmanManag* manager = nullptr;
};

TEST(BotAiTest, EachLevelScansAtItsPeriodWithItsReleaseLimits) {
  struct Case {
    int level;
    float scanRate;
    float angleLimit;
    float chance;
    int periodSteps;
  };
  const Case cases[] = {{0, 0.7f, 90.0f, 5.0f, 35}, {1, 0.5f, 60.0f, 10.0f, 25}, {2, 0.1f, 20.0f, 40.0f, 5}};
  for (const Case& c : cases) {
    BotArena fight;  // a fresh arena per level
    BotAi* bot = fight.spawnBot(0.0f, 0, c.level);
    fight.arena.spawnFighter(12.0f, 1, 0);
    std::vector<Scan> scans = fight.run(*bot, 200);
    EXPECT_FLOAT_EQ(bot->ScanRate, c.scanRate) << "level " << c.level;
    EXPECT_FLOAT_EQ(bot->angleAbilityLimit, c.angleLimit) << "level " << c.level;
    EXPECT_FLOAT_EQ(bot->chanceAbility, c.chance) << "level " << c.level;
    EXPECT_GE(bot->angleDirVar, -90.0f);
    EXPECT_LE(bot->angleDirVar, 90.0f);
    ASSERT_GE(scans.size(), 2u) << "level " << c.level;
    EXPECT_GE(scans[0].step, 4) << "the first scan comes after 0.1 to 1 s";
    EXPECT_LE(scans[0].step, 50);
    for (size_t i = 1; i < scans.size(); ++i)
      EXPECT_NEAR(scans[i].step - scans[i - 1].step, c.periodSteps, 1) << "level " << c.level;
  }
}

TEST(BotAiTest, ALevelOutsideTheTableKeepsTheValuesOfTheTemplate) {
  BotArena fight;
  PlayerDirection* hub = fight.arena.spawnFighter(0.0f, 0, 1);
  auto* bot = hub->object().addComponent<BotAi>();
  bot->setEnabled(false);
  bot->level = 7;
  bot->ScanRate = 0.3f;
  bot->chanceAbility = 1.0f;
  bot->setEnabled(true);
  fight.arena.harness.steps(1);
  EXPECT_FLOAT_EQ(bot->ScanRate, 0.3f);
  EXPECT_FLOAT_EQ(bot->chanceAbility, 1.0f);
}

TEST(BotAiTest, EveryLevelChasesTheNearestEnemyItCanSee) {
  for (int level = 0; level <= 2; ++level) {
    BotArena fight;
    // The nearer enemy stands behind a wall of ground; the farther one in the open.
    fight.addBox({-3.3f, 0.0f}, {0.6f, 9.0f}, layers::kGround, settings::kTagGround);
    BotAi* bot = fight.spawnBot(0.0f, 0, level);
    fight.arena.spawnFighter(-9.0f, 1, 0);                   // index 1, hidden
    fight.arena.spawnFighter(11.0f, 2, 0);  // index 2, another team, seen
    std::vector<Scan> scans = fight.run(*bot, 120);
    ASSERT_EQ(fight.manager->targets.size(), 3u);
    ASSERT_FALSE(scans.empty()) << "level " << level;
    int towards = 0;
    for (const Scan& s : scans) {
      EXPECT_EQ(s.target, 2) << "level " << level << " step " << s.step;
      EXPECT_TRUE(s.see) << "level " << level;
      EXPECT_EQ(s.state, 3) << "aiming, no lava about";
      EXPECT_EQ(s.directionJoy, s.direction);
      if (s.direction.x > 0.0f) ++towards;
    }
    EXPECT_GE(towards * 2, static_cast<int>(scans.size())) << "level " << level << ": mostly towards it";
    EXPECT_TRUE(scans[0].seeSol) << "at first the hidden one is nearer: tried first, the wall stopped the ray";
    EXPECT_EQ(bot->TimeNoSee, 0.0f);
  }
}

TEST(BotAiTest, WithLavaOnTheRightEveryLevelJumpsTowardsAnEnemyBeyondIt) {
  for (int level = 0; level <= 2; ++level) {
    BotArena fight;
    fight.addBox({3.0f, 0.0f}, {10.0f, 0.2f}, layers::kLava, "Untagged");
    BotAi* bot = fight.spawnBot(0.0f, 0, level);
    fight.arena.spawnFighter(22.0f, 1, 0);  // squared distance about 484: the short steep jump
    std::vector<Scan> scans = fight.run(*bot, 80);
    ASSERT_FALSE(scans.empty());
    EXPECT_TRUE(bot->LavaDroite);
    EXPECT_FALSE(bot->LavaGauche);
    EXPECT_EQ(bot->DistSolDroite, -1.0f);
    int jumps = 0;
    for (const Scan& s : scans) {
      EXPECT_EQ(s.state, 1) << "level " << level;
      if (s.direction == BotAi::kShortSteepJumpRight) ++jumps;
    }
    // Level 0 may swap a stick for a random one after a scan it could release on.
    EXPECT_GE(jumps, 1) << "level " << level;
    if (level > 0) {
      EXPECT_EQ(scans[0].direction, BotAi::kShortSteepJumpRight) << "level " << level;
    }
  }
}

TEST(BotAiTest, ABotLetsTheStickGoNearItsEnemyAndSoFiresItsSword) {
  BotArena fight;
  BotAi* bot = fight.spawnBot(0.0f, 0, 2);
  PlayerDirection* hub = bot->object().getComponent<PlayerDirection>();
  platform::SceneObject* weapon = fight.world().instantiateUnder(weapons::swordTemplate(), &hub->object());
  auto* sword = weapon->getComponent<weapons::SwordCont>();
  sword->InitWeapon(hub->mainsR[0], 0, hub, 0, 0);
  fight.arena.spawnFighter(8.0f, 1, 0);
  int releases = 0;
  bool fired = false;
  for (int i = 0; i < 400; ++i) {
    fight.arena.harness.steps(1);
    if (!hub->JoystickTouch && hub->direction == Vec2{}) ++releases;
    if (sword->TimeAbilityActiveMax > 0) fired = true;
  }
  EXPECT_GT(releases, 0);
  EXPECT_TRUE(fired) << "the release after the start lock fires the dash";
}

TEST(BotAiTest, WithNoEnemyLeftTheBotStopsScanningOutsideSurvivalOnly) {
  for (bool survival : {false, true}) {
    BotArena fight;
    fight.arena.gameManager->Survival = survival;
    BotAi* bot = fight.spawnBot(0.0f, 0, 2);
    fight.arena.spawnFighter(6.0f, 0, 0);  // a team mate is no enemy
    PlayerDirection& hub = *bot->object().getComponent<PlayerDirection>();
    hub.direction = {1.0f, 0.0f};
    std::vector<Scan> scans = fight.run(*bot, 60);
    ASSERT_FALSE(scans.empty());  // a recorded scan is one that set JoystickTouch
    EXPECT_EQ(scans.back().direction, Vec2{});
    EXPECT_EQ(hub.direction, Vec2{});
    EXPECT_EQ(bot->isInvoking(settings::kInvokeBotScan), survival) << "survival " << survival;
    EXPECT_EQ(scans.size() > 1, survival) << "survival " << survival;
  }
}

TEST(BotAiTest, ATerrainRayThatKeepsFindingNothingIsLoggedOnceNotAtEveryScan) {
  BotArena fight;
  std::vector<std::string> lines;
  platform::log::setSink([&](platform::log::Level, std::string_view line) {
    if (line.starts_with(settings::kLogTerrainRayMissed)) lines.emplace_back(line);
  });
  // The arena's ground ends at x = 100: the right ray of a bot standing at its edge finds nothing.
  BotAi* bot = fight.spawnBot(97.5f, 0, 2);
  fight.arena.spawnFighter(91.0f, 1, 0);
  std::vector<Scan> scans = fight.run(*bot, 100);
  platform::log::setSink(nullptr);
  ASSERT_GE(scans.size(), 8u);  // level 2 scans every 0.1 s from its first scan
  EXPECT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace core::testing
