// Every built-in map carries a fight: two computer fighters with swords fight on it for 1,500
// steps (30 s) without a non-finite position anywhere, and no fighter still in the fight has
// fallen out of the world (the kill zones end whoever leaves the arena); every kill zone has its
// hit clips. Every map has a way to lose: a fighter thrown hard from its spawn point ends in a
// kill zone, also on the closed maps. A level-0 computer fighter beats a human who never touches
// the stick.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/fight/endgame.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/store/game_manager.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/maps/map_info.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "tests/support/harness.hpp"

namespace {

constexpr int kSteps = 1500;
constexpr float kLowestLivingY = -60.0f;  // far below every arena's kill zone

class EveryMapFight : public ::testing::TestWithParam<int> {};

// The fight scene on `map` with the slot types given (teams 0 and 1, swords), the health bars as
// the map needs them.
core::StickmanManag* startFight(test_support::Harness& h, int map, int type1, int type2, std::uint64_t seed) {
  platform::random().setSeed(seed);
  scenes::registerScenes(h.world());
  h.loadScene(scenes::fight::kSceneNumber);
  core::GameManager& gm = *core::GameManager::instance;
  gm.TypePl = {type1, type2, -1, -1};
  gm.TeamPl = {0, 1, 2, 3};
  gm.weaponB = gm.weaponR = 1;
  gm.map = map;
  gm.Mode = 2;
  gm.HealthBar = scenes::maps::findMapInfo(map)->needsHealthBars;
  return h.world().findObjectOfType<core::StickmanManag>();
}

TEST_P(EveryMapFight, TwoBotsFightWithoutNaNOrAFighterFallingForever) {
  const int map = GetParam();
  test_support::Harness h;
  auto* fight = startFight(h, map, 3, 2, static_cast<std::uint64_t>(map) + 1);
  platform::World& w = h.world();
  ASSERT_NE(fight, nullptr);
  h.steps(1);  // the map is built
  // Every kill zone, the map's hazards and the limits alike, has hit clips to play.
  for (core::endgame* zone : w.findObjectsOfType<core::endgame>(true)) {
    ASSERT_NE(zone->Arme_Data, nullptr) << zone->object().name;
    EXPECT_FALSE(zone->Arme_Data->soundHit.empty()) << zone->object().name;
  }
  for (int done = 0; done < kSteps; done += 50) {
    h.steps(50);
    for (const auto& o : w.objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      if (auto* body = o->getComponent<platform::RigidBody>()) {
        platform::Vec2 p = body->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << o->name << " at step " << w.stepCount();
      }
    }
    for (const auto& f : fight->targets) {
      if (f && f->corpsR) {
        ASSERT_GT(f->corpsR->position().y, kLowestLivingY) << "at step " << w.stepCount();
      }
    }
  }
}

// Blows of several strengths to either side, flat and steep, m/s.
constexpr platform::Vec2 kThrows[] = {{-40.0f, 14.0f}, {-25.0f, 14.0f}, {-15.0f, 14.0f}, {-8.0f, 14.0f},
                                      {8.0f, 14.0f},   {15.0f, 14.0f},  {25.0f, 14.0f},  {40.0f, 14.0f},
                                      {-12.0f, 4.0f},  {12.0f, 4.0f},   {-6.0f, 24.0f},  {6.0f, 24.0f}};

// Two humans who never touch the stick; once the bodies are released, the first is thrown from its
// spawn point as a hard blow would throw it, to the left or to the right and at several strengths.
// On every map some throw ends it in a kill zone (an edge, a pit, the lava) within 10 s: no map is
// a closed box where a fight without health bars can never end.
TEST_P(EveryMapFight, AFighterThrownFromItsSpawnPointCanBeKnockedOut) {
  const int map = GetParam();
  bool knockedOut = false;
  for (platform::Vec2 throwSpeed : kThrows) {
    test_support::Harness h;
    core::StickmanManag* fight = startFight(h, map, 0, 0, 1);
    ASSERT_NE(fight, nullptr);
    h.steps(60);
    ASSERT_EQ(fight->targets.size(), 2u);
    core::CharHP* thrown = fight->targets[0]->CharData;
    for (platform::RigidBody* body : thrown->allRb) body->setVelocity(throwSpeed);
    h.steps(500);
    if (thrown->death) {
      knockedOut = true;
      break;
    }
  }
  EXPECT_TRUE(knockedOut) << "map " << map << " has no way to lose near its spawn points";
}

// A level-0 computer fighter comes at a human who never touches the stick and knocks them out,
// rather than knocking itself out: on a sample of maps (plain, cliffs with a pit, the valley,
// rooftops, the stepping stones, the archipelago), from either side, within 3 minutes.
TEST(IdleHumanFight, ALevelZeroBotBeatsAHumanWhoNeverTouchesTheStick) {
  constexpr int kLongestFight = 9000;  // steps: 3 minutes
  int fights = 0, botWins = 0;
  std::string lost;
  for (int map : {0, 1, 3, 15, 40, 41})
    for (int humanSlot : {0, 1}) {
      test_support::Harness h;
      core::StickmanManag* fight =
          startFight(h, map, humanSlot == 0 ? 0 : 1, humanSlot == 0 ? 1 : 0, static_cast<std::uint64_t>(map) * 7 + 3);
      ASSERT_NE(fight, nullptr);
      for (int done = 0; done < kLongestFight && !fight->VictoryCalc; done += 50) h.steps(50);
      ++fights;
      if (fight->VictoryCalc && fight->WinningTeam != humanSlot)
        ++botWins;
      else
        lost += " map " + std::to_string(map) + " slot " + std::to_string(humanSlot + 1) + ";";
    }
  EXPECT_GE(botWins * 10, fights * 8) << botWins << " of " << fights << "; the bot did not win on" << lost;
}

std::vector<int> builtInMapNumbers() {
  std::vector<int> numbers;
  for (const auto& info : scenes::maps::builtInMaps()) numbers.push_back(info.number);
  return numbers;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, EveryMapFight, ::testing::ValuesIn(builtInMapNumbers()),
                         [](const ::testing::TestParamInfo<int>& param) { return "Map" + std::to_string(param.param); });

}  // namespace
