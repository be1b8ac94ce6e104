// The fight scene as the program builds it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/ad_manager.hpp"
#include "core/ai/bot_ai.hpp"
#include "core/fight/camera_dual_joystick.hpp"
#include "core/fight/endgame.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fight/game_begin.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "core/fighter/hum_cont.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "core/weapon_base/weapon_class.hpp"
#include "editor/map_file_store.hpp"
#include "editor/save_data.hpp"
#include "editor/tile.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/ads/ad_settings.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/text.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"

namespace {

using platform::SceneObject;

// A fight scene in a fresh world; `setUp` edits the store as the menu would before the scene's
// components start.
template <class SetUpStore>
std::unique_ptr<test_support::Harness> loadFight(SetUpStore setUp) {
  auto h = std::make_unique<test_support::Harness>();
  scenes::registerScenes(h->world());
  h->loadScene(scenes::fight::kSceneNumber);
  core::GameManager* gm = core::GameManager::instance.get();
  if (gm) setUp(*gm);
  return h;
}

core::PlayerDirection* hubOf(const platform::World& w, const char* name) {
  SceneObject* o = w.find(name, true);
  return o ? o->getComponent<core::PlayerDirection>() : nullptr;
}

TEST(FightScene, StoreDefaultsGiveAHumanAgainstAComputerFighter) {
  auto h = loadFight([](core::GameManager&) {});
  platform::World& w = h->world();
  h->steps(5);

  SceneObject* camera = w.find(core::settings::kCameraObject);
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->getComponent<platform::Camera>(), nullptr);
  EXPECT_NE(camera->getComponent<platform::AudioSource>(), nullptr);
  EXPECT_TRUE(camera->getComponent<core::cameraDualJoystick>()->enabled());
  EXPECT_FALSE(camera->getComponent<core::WinCam>()->enabled());
  ASSERT_NE(w.find(core::settings::kSoundObject), nullptr);
  EXPECT_NE(w.find(core::settings::kSoundObject)->getComponent<platform::AudioSource>(), nullptr);
  SceneObject* sky = w.find(core::settings::kSkyLineObject);
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(camera->getComponent<platform::Camera>()->backgroundColor,
            sky->getComponent<platform::LineRenderer>()->startColor);

  EXPECT_EQ(w.find("Player3", true), nullptr);  // absent slots are removed
  EXPECT_EQ(w.find("Player4", true), nullptr);
  core::PlayerDirection* human = hubOf(w, "Player1");
  core::PlayerDirection* bot = hubOf(w, "Player2");
  ASSERT_TRUE(human && bot);
  EXPECT_EQ(human->Team, 0);
  EXPECT_EQ(bot->Team, 1);
  EXPECT_TRUE(human->object().getComponent<core::humCont>()->enabled());
  EXPECT_FALSE(human->object().getComponent<core::BotAi>()->enabled());
  EXPECT_TRUE(bot->object().getComponent<core::BotAi>()->enabled());
  EXPECT_EQ(bot->object().getComponent<core::BotAi>()->level, 0);
  EXPECT_NE(human->object().getComponentInChildren<core::WEAPON_CLASS>(true), nullptr);
  EXPECT_NE(bot->object().getComponentInChildren<core::WEAPON_CLASS>(true), nullptr);
  EXPECT_EQ(w.findObjectOfType<core::StickmanManag>()->targets.size(), 2u);
  // Held until the countdown ends, then free.
  EXPECT_EQ(human->rb2->bodyType(), platform::BodyType::Static);
  h->steps(60);
  EXPECT_EQ(human->rb2->bodyType(), platform::BodyType::Dynamic);
}

// A user map from the map store is listed, named and built from the tile templates in play; a
// tile id no template has is skipped, and a map that cannot be read gives plain ground inside the
// map limits.
TEST(FightScene, UserMapFromTheMapStore) {
  platform::storage::TemporaryDataFolder data;
  SaveData::current = std::make_shared<SaveData>();
  for (int id : {1, 99}) {
    auto tile = std::make_shared<TileData>();
    tile->id = id;
    tile->scale = {2.5f, 2.5f};
    SaveData::current->tiles.Add(tile);
  }
  ASSERT_TRUE(MapFileStore::Save("01"));
  std::ofstream(map_files::mapsFolder() / "02.map") << "not a map";

  for (int map : {42, 43}) {
    SCOPED_TRACE(map);
    auto h = std::make_unique<test_support::Harness>(test_support::HarnessOptions{.freshDataFolder = false});
    scenes::registerScenes(h->world());
    h->loadScene(scenes::fight::kSceneNumber);
    core::GameManager::instance->map = map;
    h->steps(2);
    auto* begin = h->world().findObjectOfType<core::GameBegin>();
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin->saveMaps, (std::vector<std::string>{"01", "02"}));
    ASSERT_NE(begin->ManpNum, nullptr);
    EXPECT_EQ(begin->ManpNum->text, map == 42 ? "01" : "02");
    EXPECT_TRUE(begin->ManpNum->object().activeSelf());
    const std::vector<editor::Tile*> tiles = h->world().findObjectsOfType<editor::Tile>();
    if (map == 42) {
      EXPECT_EQ(h->world().find("PlainMap"), nullptr);
      ASSERT_EQ(tiles.size(), 1u);
      EXPECT_EQ(tiles[0]->rb->bodyType(), platform::BodyType::Dynamic);  // in play
      for (SceneObject* limit : begin->LimiteDeLaMap) EXPECT_FALSE(limit->activeSelf());
    } else {
      EXPECT_NE(h->world().find("PlainMap"), nullptr);
      EXPECT_TRUE(tiles.empty());
      for (SceneObject* limit : begin->LimiteDeLaMap) EXPECT_TRUE(limit->activeSelf());
    }
  }
}

// A fighter who walks off the tiles of a user map is out, as off a built-in map: here the one
// tile lies far from both spawn points, both fall, and the first to reach the kill zone ends it.
TEST(FightScene, FallingOffAUserMapEndsTheFight) {
  platform::storage::TemporaryDataFolder data;
  SaveData::current = std::make_shared<SaveData>();
  auto tile = std::make_shared<TileData>();
  tile->id = 0;
  tile->position = {300.0f, 0.0f};
  tile->scale = {5.0f, 2.5f};
  SaveData::current->tiles.Add(tile);
  ASSERT_TRUE(MapFileStore::Save("01"));

  auto h = std::make_unique<test_support::Harness>(test_support::HarnessOptions{.freshDataFolder = false});
  scenes::registerScenes(h->world());
  h->loadScene(scenes::fight::kSceneNumber);
  core::GameManager::instance->map = 42;
  auto* fight = h->world().findObjectOfType<core::StickmanManag>();
  ASSERT_NE(fight, nullptr);
  for (int i = 0; i < 20 && !fight->VictoryCalc; ++i) h->steps(50);
  EXPECT_TRUE(fight->VictoryCalc);
}

bool finite(const platform::Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Two computer fighters of the highest level with swords on map 0: a winner within 30,000 steps,
// and no body ever leaves the numbers.
TEST(FightScene, TwoBotsWithSwordsEndWithAWinner) {
  for (std::uint64_t seed : {2u, 7u, 10u}) {
    SCOPED_TRACE(seed);
    auto h = std::make_unique<test_support::Harness>();
    platform::random().setSeed(seed);
    scenes::registerScenes(h->world());
    h->loadScene(scenes::fight::kSceneNumber);
    core::GameManager& gm = *core::GameManager::instance;
    gm.TypePl = {3, 3, -1, -1};
    gm.TeamPl = {0, 1, 2, 3};
    gm.weaponB = gm.weaponR = gm.weaponG = gm.weaponP = 1;
    gm.map = 0;
    gm.Mode = 2;
    platform::World& w = h->world();
    auto* fight = w.findObjectOfType<core::StickmanManag>();
    ASSERT_NE(fight, nullptr);
    bool allFinite = true;
    while (w.stepCount() < 30000 && !fight->VictoryCalc) {
      h->steps(100);
      for (const auto& o : w.objects())
        if (!o->destroyed() && o->activeInHierarchy())
          if (auto* body = o->getComponent<platform::RigidBody>()) allFinite = allFinite && finite(body->position());
      ASSERT_TRUE(allFinite) << "at step " << w.stepCount();
    }
    EXPECT_TRUE(fight->VictoryCalc) << "no winner after " << w.stepCount() << " steps";
    EXPECT_TRUE(fight->WinningTeam == 0 || fight->WinningTeam == 1);
  }
}

TEST(FightScene, TheAdServiceStartsWithTheSceneAndTheSixthFightSceneAsksForAnInterstitial) {
  ::setenv("LANGUAGE", "en_US", 1);  // outside the consent regions: no panel, the service starts at once
  std::vector<std::string> lines;
  platform::log::setSink([&lines](platform::log::Level, std::string_view line) { lines.emplace_back(line); });
  auto h = loadFight([](core::GameManager&) {});
  platform::World& w = h->world();
  h->steps(2);
  platform::log::setSink(nullptr);
  for (const std::string& line : lines) EXPECT_EQ(line.find("no AdManager"), std::string::npos) << line;
  core::AdManager* ads = core::AdManager::Instance.get();
  ASSERT_NE(ads, nullptr);
  EXPECT_TRUE(ads->InitMobilAd);
  auto& prefs = core::GameManager::preferences();
  EXPECT_EQ(prefs.getInt(core::settings::kKeyVersusFightCounter, 0), 1);
  h->frames(60, 0.02f);  // the service starts and loads its first interstitial
  auto* service = w.system<platform::ads::AdService>();
  ASSERT_NE(service, nullptr);
  ASSERT_TRUE(service->isInterstitialReady(ads->adUnitInterstitial));

  // Five versus fight scenes counted: the next one (a replay) stores 6 and shows the interstitial,
  // which stops and silences the fight until it hides.
  prefs.setInt(core::settings::kKeyVersusFightCounter, 5);
  h->loadScene(scenes::fight::kSceneNumber);
  h->frames(3, 0.02f);
  EXPECT_EQ(prefs.getInt(core::settings::kKeyVersusFightCounter, 0), 6);
  EXPECT_EQ(core::AdManager::Instance.get(), ads) << "the first service is kept across the load";
  ASSERT_NE(service->card(), nullptr);
  EXPECT_EQ(w.timeScale(), 0.0f);
  h->frames(static_cast<int>(platform::ads::settings::kCardSeconds / 0.02f) + 5, 0.02f);
  EXPECT_EQ(service->card(), nullptr);
  EXPECT_EQ(w.timeScale(), 1.0f);
}

TEST(FightScene, AFighterThrownIntoAKillZoneIsHeard) {
  // Regression: the kill zones had no hit clips in the fight scene, so a fighter ended silently.
  auto h = loadFight([](core::GameManager& gm) {
    gm.TypePl = {0, 0, -1, -1};  // two idle humans: nothing else sounds on the shared source
    gm.map = 0;
    gm.Mode = 2;
  });
  platform::World& w = h->world();
  h->steps(5);
  core::endgame* zone = nullptr;
  for (core::endgame* z : w.findObjectsOfType<core::endgame>())
    if (z->object().getComponent<platform::Collider>()) zone = z;
  ASSERT_NE(zone, nullptr);
  auto* shared = w.find(core::settings::kSoundObject)->getComponent<platform::AudioSource>();
  for (int i = 0; i < 300 && shared->isPlayingOneShot(); ++i) h->steps(1);  // the countdown's sounds
  ASSERT_FALSE(shared->isPlayingOneShot());
  core::PlayerDirection* fighter = hubOf(w, "Player1");
  ASSERT_NE(fighter, nullptr);
  const platform::Vec2 at = zone->transform().position().xy();
  for (platform::RigidBody* b : fighter->CharData->allRb) b->setPosition(at);
  h->steps(2);
  EXPECT_TRUE(shared->isPlayingOneShot());
  EXPECT_TRUE(fighter->CharData->death);
}

}  // namespace
