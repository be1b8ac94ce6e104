// Fights on the maps whose layouts once let a computer fighter wait out of reach: on map 22 a
// fighter on a slab over the middle island lost sight of its enemy below it and stood 13.6 s; on
// map 26 one wedged between a stack of ice blocks and the floe above it for 9.7 s; on maps 16
// and 39 fighters hung under wide ledges, pinned by their own arms (5.8 s and 18.8 s). Each fight
// is the seeded one that showed it, run to its end.
#include <gtest/gtest.h>

#include "tools/fight_sim/fight_run.hpp"
#include "tools/fight_sim/fight_sim_options.hpp"
#include "tools/fight_sim/fight_sim_settings.hpp"

namespace fight_sim {
namespace {

TEST(MapStandStill, NoComputerFighterWaitsOutOfReachWhereTheMapsOnceLetItHide) {
  struct Case {
    int map;
    Matchup matchup;
    int seed;
  };
  const Case cases[] = {
      {22, Matchup::Level2Vs2, 1},
      {26, Matchup::IdleHuman, 6},
      {16, Matchup::Level2Vs0, 9},
      {39, Matchup::IdleHuman, 17},
  };
  Options base;
  base.steps = 9000;  // three minutes, as the table runs them
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    const FightResult r = runFight(fightOf(base, c.matchup, c.map, c.seed));
    ASSERT_TRUE(r.built);
    EXPECT_TRUE(r.ended);
    EXPECT_LE(r.longestStillSteps * static_cast<double>(settings::kFrameSeconds), settings::kLongStillSeconds)
        << "team " << r.stillTeam << " at " << r.stillX << ", " << r.stillY;
  }
}

// The menu gives maps 22 and 39 health bars, and a random draw without them skips those maps, so
// the game never fights them without: this seeded idle fight on map 39 (the bot pins the human in a
// corner far from the lava) never ends without health bars.
TEST(MapHealthBars, AMapThatNeedsHealthBarsIsFoughtWithThemAsTheMenuStartsIt) {
  Options base;
  base.steps = 9000;
  const FightResult r = runFight(fightOf(base, Matchup::IdleHuman, 39, 10));
  ASSERT_TRUE(r.built);
  EXPECT_TRUE(r.ended);
}

}  // namespace
}  // namespace fight_sim
