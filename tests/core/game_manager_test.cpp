// The settings and profile store: every key and default survives a restart of the stores, the rule
// bits unpack stepwise, a later copy removes itself untouched, SaveParam leaves the profile alone,
// the update marker is written once, and out-of-range stored indexes fall back with a log line.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/storage/save_game_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace core {
namespace {

using platform::World;
using platform::storage::PreferencesStore;
using platform::storage::SaveGameStore;
namespace log = platform::log;

// A data folder of its own, stores that can be "restarted" (made afresh on the same files), a
// world per launch and the log lines of the test.
class GameManagerTest : public ::testing::Test {
 protected:
  // The temporary folder comes first because both store files live in it. The stores are made
  // last, so a test may use prefs and save before any launch.
  void SetUp() override {
    dataHome = std::make_unique<test_support::TempDataHome>();
    home = dataHome->path();
    ::setenv("LANGUAGE", "en_US", 1);  // no consent panel: the store is what is tested here
    // The sink captures this fixture, so TearDown has to take it off again before the fixture is
    // gone.
    log::setSink([this](log::Level level, std::string_view line) {
      lines.push_back(std::string(line));
      // Everything above plain information counts as a warning, whatever its exact level.
      if (level != log::Level::Info) warnings.push_back(std::string(line));
    });
    restartStores();
  }
  // The world goes first, so no GameManager is left when the stores are detached. GameManager
  // keeps the store pointers and the instance in statics, which would otherwise carry over into
  // the next test.
  void TearDown() override {
    world.reset();
    GameManager::useStores({});
    GameManager::instance.reset();
    log::setSink(nullptr);
    dataHome.reset();
  }

  // A new process as far as the store can tell: the world goes, the stores are read afresh.
  void restartStores() {
    // The old GameManager must be gone before the stores it works with are replaced.
    world.reset();
    GameManager::instance.reset();
    // Detached before the assignments below destroy the old stores, so that GameManager does not
    // hold pointers to freed ones in between.
    GameManager::useStores({});
    // The new stores read the same two files, so the next launch sees what was saved there and
    // loses whatever was only set in memory.
    prefs = std::make_unique<PreferencesStore>(home / "prefs.json");
    save = std::make_unique<SaveGameStore>(home / "savegame.json");
    GameManager::useStores({prefs.get(), save.get()});
  }
  // Starts a launch: a fresh world whose first object carries the store.
  GameManager& launch() {
    // This destroys the previous world, so a reference returned by an earlier launch() is dead
    // from here on.
    restartStores();
    world = std::make_unique<World>();
    // The stored values are loaded by the time addComponent returns; the tests read the fields at
    // once, without running a frame.
    return *world->createObject(std::string(settings::kGameManagerObject))->addComponent<GameManager>();
  }
  // Looks for the key anywhere in the text of a warning, so the wording of the log line can change
  // as long as it names the key.
  bool loggedWarningAbout(std::string_view key) const {
    for (const auto& w : warnings)
      if (w.find(key) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<test_support::TempDataHome> dataHome;  // XDG_DATA_HOME points here
  std::filesystem::path home;
  std::unique_ptr<PreferencesStore> prefs;
  std::unique_ptr<SaveGameStore> save;
  // Declared after the stores, so that it is also destroyed before them if TearDown has not
  // already done it.
  std::unique_ptr<World> world;
  std::vector<std::string> lines;
  // Grows over all launches of a test. Tests that check one launch clear it just before that
  // launch.
  std::vector<std::string> warnings;
};

TEST_F(GameManagerTest, FreshStoreGivesTheListedDefaults) {
  GameManager& gm = launch();
  EXPECT_EQ(GameManager::instance.get(), &gm);
  // 3 is gravity (1) plus energy shield (2); damage (4) and bullet walls (8) are off, as the four
  // fields below show.
  EXPECT_EQ(gm.Param, 3);
  EXPECT_TRUE(gm.Gravity);
  EXPECT_TRUE(gm.EnergyShield);
  EXPECT_FALSE(gm.Damage);
  EXPECT_FALSE(gm.bulletColWall);
  EXPECT_EQ(gm.damageMult, 1.0f);
  EXPECT_EQ(gm.jumpTime, 30.0f);
  EXPECT_EQ(gm.jumpForce, 175.0f);
  EXPECT_EQ(gm.VolumeMusic, 0.1f);
  EXPECT_EQ(gm.VolumeSoundEffect, 0.125f);
  for (int slot = 0; slot < 4; ++slot) {
    // Slots 0 to 3 stand for the separate fields of each player, color1 to color4 and so on, which
    // the accessors pick by number.
    EXPECT_EQ(gm.colorOf(slot), settings::kDefaultColor[slot]) << slot;
    EXPECT_EQ(gm.colorOf(slot).size(), 11u) << "one character per body part";
    EXPECT_EQ(gm.weaponOf(slot), 0) << slot;
    EXPECT_EQ(gm.accessoryOf(slot), 1) << slot;
    EXPECT_EQ(gm.outlineOf(slot), 1) << slot;
  }
  EXPECT_EQ(gm.Mode, 0);
  EXPECT_EQ(gm.TypePl, (std::array<int, 4>{0, 1, -1, -1}));
  EXPECT_EQ(gm.TeamPl, (std::array<int, 4>{0, 1, 2, 3}));
  EXPECT_EQ(gm.coins, 0);
  EXPECT_EQ(gm.exp, 0);
  EXPECT_EQ(gm.nombreParty, 0);
  EXPECT_FALSE(gm.fupd);
  // Run-time fields keep their constructor values.
  EXPECT_EQ(gm.map, 21);
  // -1 is the first survival map, not a missing value.
  EXPECT_EQ(gm.mapSurvival, -1);
  EXPECT_EQ(gm.VictoryPl, std::vector<int>(4, 0));
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  // A fresh store is only read: the update marker waits for a games counter.
  EXPECT_FALSE(prefs->hasKey(settings::kKeyUpdateMarker));
}

// Each row goes through its own pair of launches: change one setting, save, restart, compare. The
// values differ from the defaults, because a default would also appear if the key had never been
// stored.
TEST_F(GameManagerTest, EveryKeyRoundTripsThroughARestart) {
  // Each row: the key, a non-default value set on the store, and how the next launch shows it.
  struct Row {
    std::string_view key;
    std::function<void(GameManager&)> set;
    std::function<bool(GameManager&)> loaded;
  };
  // Floats are compared exactly, so a value has to come back from the file unchanged to the last
  // bit. The first row stores no field directly: the four rules are packed into one number, 2 + 4
  // + 8 = 14 with gravity off.
  const std::vector<Row> rows = {
      {settings::kKeyParam, [](GameManager& g) { g.Gravity = false; g.EnergyShield = true; g.Damage = true; g.bulletColWall = true; },
       [](GameManager& g) { return g.Param == 14 && !g.Gravity && g.EnergyShield && g.Damage && g.bulletColWall; }},
      {settings::kKeyDamageMult, [](GameManager& g) { g.damageMult = 2.7f; }, [](GameManager& g) { return g.damageMult == 2.7f; }},
      {settings::kKeyJumpTime, [](GameManager& g) { g.jumpTime = 15.0f; }, [](GameManager& g) { return g.jumpTime == 15.0f; }},
      {settings::kKeyJumpForce, [](GameManager& g) { g.jumpForce = 260.0f; }, [](GameManager& g) { return g.jumpForce == 260.0f; }},
      {settings::kKeyVolumeMusic, [](GameManager& g) { g.VolumeMusic = 0.03f; }, [](GameManager& g) { return g.VolumeMusic == 0.03f; }},
      {settings::kKeyVolumeSoundEffect, [](GameManager& g) { g.VolumeSoundEffect = 0.2f; },
       [](GameManager& g) { return g.VolumeSoundEffect == 0.2f; }},
      {settings::kKeyColor[0], [](GameManager& g) { g.color1 = "2eeeeeeeeee"; }, [](GameManager& g) { return g.color1 == "2eeeeeeeeee"; }},
      {settings::kKeyColor[1], [](GameManager& g) { g.color2 = "Ff g"; }, [](GameManager& g) { return g.color2 == "Ff g"; }},
      {settings::kKeyColor[2], [](GameManager& g) { g.color3 = ""; }, [](GameManager& g) { return g.color3.empty(); }},
      {settings::kKeyColor[3], [](GameManager& g) { g.color4 = "0123456789a"; }, [](GameManager& g) { return g.color4 == "0123456789a"; }},
      {settings::kKeyWeapon[0], [](GameManager& g) { g.weaponB = 1; }, [](GameManager& g) { return g.weaponB == 1; }},
      {settings::kKeyWeapon[1], [](GameManager& g) { g.weaponR = 45; }, [](GameManager& g) { return g.weaponR == 45; }},
      {settings::kKeyWeapon[2], [](GameManager& g) { g.weaponG = 12; }, [](GameManager& g) { return g.weaponG == 12; }},
      {settings::kKeyWeapon[3], [](GameManager& g) { g.weaponP = 30; }, [](GameManager& g) { return g.weaponP == 30; }},
      {settings::kKeyAccesorie[0], [](GameManager& g) { g.AccesorieB = 2; }, [](GameManager& g) { return g.AccesorieB == 2; }},
      {settings::kKeyAccesorie[1], [](GameManager& g) { g.AccesorieR = 7; }, [](GameManager& g) { return g.AccesorieR == 7; }},
      {settings::kKeyAccesorie[2], [](GameManager& g) { g.AccesorieG = 45; }, [](GameManager& g) { return g.AccesorieG == 45; }},
      {settings::kKeyAccesorie[3], [](GameManager& g) { g.AccesorieP = 3; }, [](GameManager& g) { return g.AccesorieP == 3; }},
      {settings::kKeyOutline[0], [](GameManager& g) { g.Outline1 = 0; }, [](GameManager& g) { return g.Outline1 == 0; }},
      {settings::kKeyOutline[1], [](GameManager& g) { g.Outline2 = 2; }, [](GameManager& g) { return g.Outline2 == 2; }},
      {settings::kKeyOutline[2], [](GameManager& g) { g.Outline3 = 0; }, [](GameManager& g) { return g.Outline3 == 0; }},
      {settings::kKeyOutline[3], [](GameManager& g) { g.Outline4 = 2; }, [](GameManager& g) { return g.Outline4 == 2; }},
      {settings::kKeyMode, [](GameManager& g) { g.Mode = 5; }, [](GameManager& g) { return g.Mode == 5; }},
      {settings::kKeyTypePl, [](GameManager& g) { g.TypePl = {0, 0, 3, -1}; },
       [](GameManager& g) { return g.TypePl == std::array<int, 4>{0, 0, 3, -1}; }},
      {settings::kKeyTeamPl, [](GameManager& g) { g.TeamPl = {3, 3, 0, 1}; },
       [](GameManager& g) { return g.TeamPl == std::array<int, 4>{3, 3, 0, 1}; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key));
    // Valid only until the second launch() below, which destroys its world.
    GameManager& first = launch();
    row.set(first);
    first.SaveParam();
    GameManager& next = launch();  // SaveParam flushed: nothing else brings the value back
    EXPECT_TRUE(row.loaded(next));
    // Some keys live in the preferences and others, such as the slot arrays, in the save game;
    // either place will do here.
    EXPECT_TRUE(prefs->hasKey(row.key) || save->exists(row.key));
    // Both files go, so the next row starts from defaults and cannot pass on a value left by this
    // one.
    std::filesystem::remove(home / "prefs.json");
    std::filesystem::remove(home / "savegame.json");
  }
}

TEST_F(GameManagerTest, ProfileAndCounterKeysWrittenElsewhereAreLoaded) {
  // Gold, experience and the games counter are written by rewards, purchases and deaths.
  launch();
  // SaveParam does not write these keys, so they are put straight into the preferences instead of
  // being set on a GameManager.
  prefs->setInt(settings::kKeyCoins, 1234);
  prefs->setInt(settings::kKeyExp, 567);
  prefs->setInt(settings::kKeyGamesCounter, 9);
  // Without the save the values would exist only in this store object, which the next launch
  // replaces.
  ASSERT_TRUE(prefs->save());
  GameManager& gm = launch();
  EXPECT_EQ(gm.coins, 1234);
  EXPECT_EQ(gm.exp, 567);
  EXPECT_EQ(gm.nombreParty, 9);
}

// The stored number is a sum of 1 for gravity, 2 for the shield, 4 for damage and 8 for bullet
// walls. So 12 = 8 + 4 gives walls and damage, with gravity and shield off.
TEST_F(GameManagerTest, RuleBitsUnpackStepwise) {
  struct Case {
    int stored;
    bool gravity, shield, damage, wall;
  };
  const Case cases[] = {
      {0, false, false, false, false},  {12, false, false, true, true}, {3, true, true, false, false},
      {15, true, true, true, true},     {1, true, false, false, false}, {8, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    launch();
    prefs->setInt(settings::kKeyParam, c.stored);
    ASSERT_TRUE(prefs->save());
    GameManager& gm = launch();
    EXPECT_EQ(gm.Param, c.stored);
    EXPECT_EQ(gm.Gravity, c.gravity);
    EXPECT_EQ(gm.EnergyShield, c.shield);
    EXPECT_EQ(gm.Damage, c.damage);
    EXPECT_EQ(gm.bulletColWall, c.wall);
  }
  // Packing and unpacking agree on every value the store holds.
  GameManager& gm = *GameManager::instance;
  // Covers all sixteen sums. For example 10 unpacks to shield and walls, and packing those gives 2
  // + 8 = 10 again. A bit handled differently in the two directions would show up here.
  for (int p = 0; p < 16; ++p) {
    gm.unpackParam(p);
    EXPECT_EQ(GameManager::packParam(gm.Gravity, gm.EnergyShield, gm.Damage, gm.bulletColWall), p);
  }
}

// Both scenes bring their own GameManager, so loading the second one creates a copy beside the one
// that outlived the first scene. The copy must go without loading, saving or taking over the
// instance.
TEST_F(GameManagerTest, SecondGameManagerInALaterSceneRemovesItselfUntouched) {
  // launch() is not used, because here the GameManager has to come from a registered scene.
  restartStores();
  world = std::make_unique<World>();
  auto sceneWithStore = [](World& w) {
    w.createObject(std::string(settings::kGameManagerObject))->addComponent<GameManager>();
  };
  world->registerScene(0, "menu", sceneWithStore);
  world->registerScene(1, "fight", sceneWithStore);
  world->loadScene(0);
  // loadScene only asks for the change; the scene is built when the pending load is applied.
  ASSERT_TRUE(world->applyPendingLoad());
  GameManager* first = GameManager::instance.get();
  ASSERT_NE(first, nullptr);

  // The menu changes the store; the stored values differ, so a reload would show.
  first->coins = 77;
  first->weaponB = 9;
  first->Mode = 3;
  first->HealthBar = true;
  // Memory holds 1 and the store now 4, so a reload would change damageMult. For the first weapon
  // memory holds 9 and the store 2, so a save would overwrite the 2. The checks at the end look
  // for both.
  prefs->setFloat(settings::kKeyDamageMult, 4.0f);
  prefs->setInt(settings::kKeyWeapon[0], 2);

  world->loadScene(1);
  ASSERT_TRUE(world->applyPendingLoad());
  // The copy is only marked for removal during the load. Until a frame has run, the search below
  // could still find two.
  world->runFrame(0.02f);  // frees the copy

  EXPECT_EQ(GameManager::instance.get(), first);
  auto stores = world->findObjectsOfType<GameManager>(true);
  ASSERT_EQ(stores.size(), 1u);
  EXPECT_EQ(stores[0], first);
  // Looking up by name shows that the copy's whole object went, not just its component.
  EXPECT_EQ(world->find(settings::kGameManagerObject)->getComponent<GameManager>(), first);
  EXPECT_EQ(first->coins, 77);
  EXPECT_EQ(first->weaponB, 9);
  EXPECT_EQ(first->Mode, 3);
  EXPECT_TRUE(first->HealthBar);
  EXPECT_EQ(first->damageMult, 1.0f);
  EXPECT_EQ(prefs->getInt(settings::kKeyWeapon[0]), 2) << "the copy must not save";
}

// Tried twice: on an empty store, where SaveParam must not create the keys, and on a filled one,
// where it must not replace them with the changed fields.
TEST_F(GameManagerTest, SaveParamNeverWritesGoldOrExperience) {
  GameManager& fresh = launch();
  fresh.coins = 500;
  fresh.exp = 900;
  fresh.SaveParam();
  EXPECT_FALSE(prefs->hasKey(settings::kKeyCoins));
  EXPECT_FALSE(prefs->hasKey(settings::kKeyExp));

  // Stored 10 and 20, changed in memory to 999: seeing 10 and 20 after the restart means that
  // neither field was written back.
  prefs->setInt(settings::kKeyCoins, 10);
  prefs->setInt(settings::kKeyExp, 20);
  ASSERT_TRUE(prefs->save());
  GameManager& gm = launch();
  gm.coins = 999;
  gm.exp = 999;
  gm.SaveParam();
  GameManager& next = launch();
  EXPECT_EQ(next.coins, 10);
  EXPECT_EQ(next.exp, 20);
}

// The marker's presence is what counts. A launch that finds a games counter but no marker sets
// fupd and writes the marker, so later launches leave fupd false.
TEST_F(GameManagerTest, UpdateMarkerIsWrittenOnceAndOnlyAfterAGamesCounter) {
  // Launch 1: a fresh installation writes no marker.
  EXPECT_FALSE(launch().fupd);
  EXPECT_FALSE(prefs->hasKey(settings::kKeyUpdateMarker));

  // A fighter died: the games counter exists (the death does not flush; a later save does).
  prefs->setInt(settings::kKeyGamesCounter, 1);
  ASSERT_TRUE(prefs->save());

  // Launch 2: played before, no marker yet: the first launch after an update, marker flushed.
  EXPECT_TRUE(launch().fupd);
  EXPECT_TRUE(prefs->hasKey(settings::kKeyUpdateMarker));
  // The fallback of -1 tells a missing key from the stored marker, whose value is 0.
  EXPECT_EQ(prefs->getInt(settings::kKeyUpdateMarker, -1), 0);
  // Not dirty means that the launch itself saved the marker; otherwise the next launch would
  // report an update again.
  EXPECT_FALSE(prefs->dirty());

  // Launches 3 and 4 find the marker.
  EXPECT_FALSE(launch().fupd);
  EXPECT_FALSE(launch().fupd);
  EXPECT_EQ(prefs->getInt(settings::kKeyUpdateMarker, -1), 0);
}

TEST_F(GameManagerTest, OutOfRangeStoredIndexesFallBackWithALogLine) {
  struct Case {
    std::string_view key;
    int stored;
    std::function<int(GameManager&)> field;
    int expected;
    bool logged;
  };
  // Values just outside a range stand beside edge values that must be kept: 45 is the last weapon
  // and accessory, but 0 is a valid weapon and not a valid accessory. Outlines run from 0 to 2,
  // and mode -1 is accepted while -2 is not.
  const std::vector<Case> cases = {
      {settings::kKeyWeapon[0], 46, [](GameManager& g) { return g.weaponB; }, 0, true},
      {settings::kKeyWeapon[1], -3, [](GameManager& g) { return g.weaponR; }, 0, true},
      {settings::kKeyWeapon[2], 45, [](GameManager& g) { return g.weaponG; }, 45, false},
      {settings::kKeyAccesorie[0], 0, [](GameManager& g) { return g.AccesorieB; }, 1, true},
      {settings::kKeyAccesorie[3], 46, [](GameManager& g) { return g.AccesorieP; }, 1, true},
      {settings::kKeyAccesorie[2], 45, [](GameManager& g) { return g.AccesorieG; }, 45, false},
      {settings::kKeyOutline[0], 3, [](GameManager& g) { return g.Outline1; }, 1, true},
      {settings::kKeyOutline[3], -1, [](GameManager& g) { return g.Outline4; }, 1, true},
      {settings::kKeyOutline[2], 0, [](GameManager& g) { return g.Outline3; }, 0, false},
      {settings::kKeyMode, 7, [](GameManager& g) { return g.Mode; }, 0, true},
      {settings::kKeyMode, -2, [](GameManager& g) { return g.Mode; }, 0, true},
      {settings::kKeyMode, -1, [](GameManager& g) { return g.Mode; }, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    launch();
    prefs->setInt(c.key, c.stored);
    ASSERT_TRUE(prefs->save());
    // Several rows share a key. An old warning about the mode, say, would make the accepted -1
    // look as if it had been logged.
    warnings.clear();
    GameManager& gm = launch();
    EXPECT_EQ(c.field(gm), c.expected);
    EXPECT_EQ(loggedWarningAbout(c.key), c.logged);
    std::filesystem::remove(home / "prefs.json");
  }
}

// A wrong length does not discard the array, and a bad entry does not spoil its neighbours: {0, 4,
// -1, -2} keeps entries 0 and 2 and takes the defaults 1 and -1 for the others.
TEST_F(GameManagerTest, StoredSlotArraysAreFittedToFourAndRangeChecked) {
  struct Case {
    std::string_view key;
    // A vector, unlike the four-entry field it is loaded into, so that short, long and empty
    // arrays can be stored.
    std::vector<std::int32_t> stored;
    std::array<int, 4> expected;
  };
  const Case cases[] = {
      {settings::kKeyTypePl, {1, 0}, {1, 0, -1, -1}},              // short: padded with defaults
      {settings::kKeyTypePl, {}, {0, 1, -1, -1}},                  // empty
      {settings::kKeyTypePl, {0, 4, -1, -2}, {0, 1, -1, -1}},      // entries out of range
      {settings::kKeyTeamPl, {3, 2, 1, 0, 1}, {3, 2, 1, 0}},       // long: cut
      {settings::kKeyTeamPl, {0, 1, 2, 9}, {0, 1, 2, 3}},          // entry out of range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.stored.size()));
    launch();
    // The array is written to the file by this call; no separate save follows before the restart.
    ASSERT_TRUE(save->saveIntArray(c.key, c.stored));
    warnings.clear();
    GameManager& gm = launch();
    EXPECT_EQ(c.key == settings::kKeyTypePl ? gm.TypePl : gm.TeamPl, c.expected);
    // Every row needs some repair, so each one has to log, including the long array whose first
    // four entries are all good.
    EXPECT_TRUE(loggedWarningAbout(c.key));
    std::filesystem::remove(home / "savegame.json");
  }
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// Range checks for the numbers used in arithmetic, where the default replaces a bad value instead
// of the nearest limit: a jump force of 49 becomes 175, not 50.
TEST_F(GameManagerTest, StoredNumbersTheGameCannotUseTakeTheirDefaultsWithALogLine) {
  // A NaN, infinite or huge jump force became a non-finite jump impulse that spread to every body;
  // a huge damage multiplier ended a fight at its first hit; experience below 0 or near the top of
  // an int broke the level arithmetic.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct FloatCase {
    std::string_view key;
    float stored;
    std::function<float(GameManager&)> field;
    float expected;
    bool logged;
  };
  auto damage = [](GameManager& g) { return g.damageMult; };
  auto jumpForce = [](GameManager& g) { return g.jumpForce; };
  auto jumpTime = [](GameManager& g) { return g.jumpTime; };
  auto music = [](GameManager& g) { return g.VolumeMusic; };
  // Rows marked false lie inside the range, some on its edge, and must come back exactly and
  // without a warning. A damage multiplier of 0 is one of them, while a jump time of 0 is refused.
  const std::vector<FloatCase> floats = {
      {settings::kKeyJumpForce, kNaN, jumpForce, 175.0f, true},
      {settings::kKeyJumpForce, kInf, jumpForce, 175.0f, true},
      {settings::kKeyJumpForce, 3.0e38f, jumpForce, 175.0f, true},
      {settings::kKeyJumpForce, 300.0f, jumpForce, 300.0f, false},  // the rules panel's top
      {settings::kKeyJumpForce, 49.0f, jumpForce, 175.0f, true},
      {settings::kKeyDamageMult, kNaN, damage, 1.0f, true},
      {settings::kKeyDamageMult, 1.0e9f, damage, 1.0f, true},
      {settings::kKeyDamageMult, -0.5f, damage, 1.0f, true},
      {settings::kKeyDamageMult, 0.0f, damage, 0.0f, false},
      {settings::kKeyDamageMult, 5.0f, damage, 5.0f, false},
      {settings::kKeyJumpTime, 0.0f, jumpTime, 30.0f, true},  // a charge of no steps never fires
      {settings::kKeyJumpTime, -kInf, jumpTime, 30.0f, true},
      {settings::kKeyJumpTime, 55.0f, jumpTime, 55.0f, false},
      {settings::kKeyVolumeMusic, 7.0f, music, 0.1f, true},
  };
  for (const FloatCase& c : floats) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    launch();
    prefs->setFloat(c.key, c.stored);
    ASSERT_TRUE(prefs->save());
    // The accepted jump force of 300 comes after three refused ones with the same key, so their
    // warnings must be gone first.
    warnings.clear();
    GameManager& gm = launch();
    // Comparing for equality also works in the NaN rows, since the expected value is the default;
    // a NaN that got through would equal nothing and fail.
    EXPECT_EQ(c.field(gm), c.expected);
    EXPECT_EQ(loggedWarningAbout(c.key), c.logged);
    std::filesystem::remove(home / "prefs.json");
  }

  struct IntCase {
    std::string_view key;
    int stored;
    std::function<int(GameManager&)> field;
    int expected;
  };
  auto exp = [](GameManager& g) { return g.exp; };
  auto coins = [](GameManager& g) { return g.coins; };
  auto param = [](GameManager& g) { return g.Param; };
  // Experience is capped at kExpMax, which is itself still allowed, while coins may use the whole
  // positive range of an int. Param has four bits, so 15 is its largest value and 16 falls back to
  // 3.
  const std::vector<IntCase> ints = {
      {settings::kKeyExp, 2147483647, exp, 0},
      {settings::kKeyExp, -1, exp, 0},
      {settings::kKeyExp, GameManager::kExpMax, exp, GameManager::kExpMax},
      {settings::kKeyCoins, -20, coins, 0},
      {settings::kKeyCoins, 2147483647, coins, 2147483647},  // a full purse is a purse
      {settings::kKeyParam, 16, param, 3},
      {settings::kKeyParam, -1, param, 3},
  };
  for (const IntCase& c : ints) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    launch();
    prefs->setInt(c.key, c.stored);
    ASSERT_TRUE(prefs->save());
    warnings.clear();
    GameManager& gm = launch();
    EXPECT_EQ(c.field(gm), c.expected);
    // No separate flag is needed here: a warning is due exactly when the loaded value differs from
    // the stored one.
    EXPECT_EQ(loggedWarningAbout(c.key), c.expected != c.stored);
    std::filesystem::remove(home / "prefs.json");
  }
}

}  // namespace
}  // namespace core
