// The balance report's bookkeeping: which fights it runs on which side and map, how a child's
// fight is judged, and the per-weapon rows and stalled pairs made of small sets of verdicts.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "tools/fight_sim/balance_tally.hpp"

namespace fight_sim {
namespace {

Options reportOf(std::vector<int> weapons, int seeds, std::vector<int> maps) {
  Options o;
  o.balance.on = true;
  o.balance.weapons = std::move(weapons);
  o.table.seeds = seeds;
  o.table.maps = std::move(maps);
  o.steps = 1234;
  return o;
}

TEST(BalanceTallyTest, EveryPairOnceOverTheSeedsWithSidesSwappedOnEvenSeeds) {
  const std::vector<int> maps = {0, 7, 9, 11};
  const std::vector<BalanceFight> fights = balanceFights(reportOf({5, 2, 9}, 3, maps));
  ASSERT_EQ(fights.size(), 9u);  // three pairs, three seeds
  const std::pair<int, int> pairs[] = {{2, 5}, {5, 9}, {2, 9}};  // in the list's order, lower number first
  for (std::size_t i = 0; i < fights.size(); ++i) {
    const BalanceFight& f = fights[i];
    EXPECT_EQ(std::make_pair(f.first, f.second), pairs[i / 3]) << i;
    EXPECT_EQ(f.seed, static_cast<int>(i % 3) + 1) << i;
  }
  // A pair's seeds walk through consecutive maps.
  for (std::size_t i = 0; i + 1 < 3; ++i) {
    const auto at = [&maps](int map) { return std::find(maps.begin(), maps.end(), map) - maps.begin(); };
    EXPECT_EQ((at(fights[i].map) + 1) % 4, at(fights[i + 1].map) % 4) << i;
  }
  // A report of fewer weapons runs the same fights for the pairs it keeps.
  const std::vector<BalanceFight> one = balanceFights(reportOf({9, 5}, 3, maps));
  ASSERT_EQ(one.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(one[i].first, fights[3 + i].first);
    EXPECT_EQ(one[i].map, fights[3 + i].map);
  }

  const Options base = reportOf({2, 5}, 2, maps);
  const Options odd = fightOf(base, {2, 5, 1, 7});
  const Options even = fightOf(base, {2, 5, 2, 9});
  EXPECT_EQ(odd.seed, 1u);
  EXPECT_EQ(odd.map, 7);
  EXPECT_EQ(odd.steps, 1234);
  EXPECT_FALSE(odd.balance.on);
  EXPECT_TRUE(odd.table.matchups.empty());
  EXPECT_EQ(odd.slots[0].weapon, 2);
  EXPECT_EQ(odd.slots[1].weapon, 5);
  EXPECT_EQ(even.slots[0].weapon, 5);
  EXPECT_EQ(even.slots[1].weapon, 2);
  for (const Options* o : {&odd, &even}) {
    EXPECT_EQ(o->slots[0].type, 3);  // level 2
    EXPECT_EQ(o->slots[1].type, 3);
    EXPECT_EQ(o->slots[0].team, 0);
    EXPECT_EQ(o->slots[1].team, 1);
    EXPECT_EQ(o->slots[2].type, -1);
    EXPECT_EQ(o->slots[3].type, -1);
  }
  EXPECT_EQ(teamOfFirst({2, 5, 1, 7}), 0);
  EXPECT_EQ(teamOfFirst({2, 5, 2, 7}), 1);
}

ChildOutcome reported(bool ended, int team, int nonFinite = 0) {
  ChildOutcome o;
  o.reported = true;
  o.result.built = true;
  o.result.ended = ended;
  o.result.winningTeam = ended ? team : -1;
  o.result.nonFiniteBodies = nonFinite;
  return o;
}

TEST(BalanceTallyTest, JudgesWinnersUndecidedFightsAndEveryKindOfCrash) {
  ChildOutcome signalled, hung, failed, silent, unbuilt;
  signalled.signal = SIGSEGV;
  hung.signal = SIGALRM;
  hung.hung = true;
  failed.exitCode = 3;
  unbuilt = reported(false, -1);
  unbuilt.result.built = false;
  struct Case {
    const char* name;
    int seed;
    ChildOutcome outcome;
    FightEnd end;
    std::string crash;  // a part of the crash's text
  };
  const Case cases[] = {
      {"team 0 on an odd seed", 1, reported(true, 0), FightEnd::FirstWon, ""},
      {"team 1 on an odd seed", 3, reported(true, 1), FightEnd::SecondWon, ""},
      {"team 0 on an even seed", 2, reported(true, 0), FightEnd::SecondWon, ""},
      {"team 1 on an even seed", 4, reported(true, 1), FightEnd::FirstWon, ""},
      {"no winner", 1, reported(false, -1), FightEnd::Undecided, ""},
      {"a winner, but the physics broke", 1, reported(true, 0, 2), FightEnd::Crashed, "2 bodies with a non-finite"},
      {"undecided, and the physics broke", 2, reported(false, -1, 1), FightEnd::Crashed, "non-finite"},
      {"killed by a signal", 1, signalled, FightEnd::Crashed, "signal 11"},
      {"hung", 1, hung, FightEnd::Crashed, "hung"},
      {"error exit", 1, failed, FightEnd::Crashed, "exit code 3"},
      {"no result", 1, silent, FightEnd::Crashed, "no result"},
      {"no fight scene", 1, unbuilt, FightEnd::Crashed, "no fight scene"},
  };
  for (const Case& c : cases) {
    const FightVerdict v = judge({4, 8, c.seed, 0}, c.outcome);
    EXPECT_EQ(v.end, c.end) << c.name;
    if (c.crash.empty()) EXPECT_TRUE(v.crash.empty()) << c.name << ": " << v.crash;
    else EXPECT_NE(v.crash.find(c.crash), std::string::npos) << c.name << ": " << v.crash;
  }
}

FightVerdict verdict(FightEnd end) { return {end, end == FightEnd::Crashed ? "x" : ""}; }

TEST(BalanceTallyTest, RowsCountEveryFightForBothWeaponsBestFirst) {
  using E = FightEnd;
  // 1 beats 2 twice; 1 and 3 win one each and leave one undecided; 3 beats 2 twice and one of
  // theirs crashes; 4 never gets a decided fight.
  const std::vector<BalanceFight> fights = {
      {1, 2, 1, 0}, {1, 2, 2, 0}, {1, 3, 1, 0}, {1, 3, 2, 0}, {1, 3, 3, 0}, {2, 3, 1, 0},
      {2, 3, 2, 0}, {2, 3, 3, 0}, {1, 4, 1, 0}, {3, 4, 1, 0},
  };
  const std::vector<FightVerdict> verdicts = {
      verdict(E::FirstWon), verdict(E::FirstWon), verdict(E::FirstWon), verdict(E::SecondWon), verdict(E::Undecided),
      verdict(E::SecondWon), verdict(E::SecondWon), verdict(E::Crashed), verdict(E::Undecided), verdict(E::Crashed),
  };
  const std::vector<WeaponRow> rows = weaponRows({1, 2, 3, 4}, fights, verdicts);
  ASSERT_EQ(rows.size(), 4u);
  struct Want {
    int weapon, fights, wins, losses, undecided, crashed;
  };
  // 1: 3 of 4 decided (0.75); 3: 3 of 4 (0.75) but over more fights, so a lower overall rate;
  // 2: 0 of 4; 4: none decided, last.
  const Want want[] = {{1, 6, 3, 1, 2, 0}, {3, 7, 3, 1, 1, 2}, {2, 5, 0, 4, 0, 1}, {4, 2, 0, 0, 1, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    const WeaponRow& r = rows[i];
    EXPECT_EQ(r.weapon, want[i].weapon) << i;
    EXPECT_EQ(r.fights, want[i].fights) << i;
    EXPECT_EQ(r.wins, want[i].wins) << i;
    EXPECT_EQ(r.losses, want[i].losses) << i;
    EXPECT_EQ(r.undecided, want[i].undecided) << i;
    EXPECT_EQ(r.crashed, want[i].crashed) << i;
    EXPECT_EQ(r.fights, r.wins + r.losses + r.undecided + r.crashed) << i;
  }
  EXPECT_DOUBLE_EQ(rows[0].decidedRate(), 0.75);
  EXPECT_DOUBLE_EQ(rows[0].overallRate(), 0.5);
  EXPECT_DOUBLE_EQ(rows[3].decidedRate(), 0.0);

  // A weapon of the list that fought nobody still has its (empty) row; equal rates go by number.
  const std::vector<WeaponRow> even = weaponRows({7, 5, 6}, {{5, 7, 1, 0}, {5, 7, 2, 0}},
                                                 {verdict(E::FirstWon), verdict(E::SecondWon)});
  ASSERT_EQ(even.size(), 3u);
  EXPECT_EQ(even[0].weapon, 5);
  EXPECT_EQ(even[1].weapon, 7);
  EXPECT_EQ(even[2].weapon, 6);
  EXPECT_EQ(even[2].fights, 0);
}

TEST(BalanceTallyTest, APairStallsWhenMostOfItsFightsHaveNoWinner) {
  using E = FightEnd;
  const std::vector<BalanceFight> fights = {
      {1, 2, 1, 0}, {1, 2, 2, 0}, {1, 2, 3, 0},  // two of three undecided: stalled
      {1, 3, 1, 0}, {1, 3, 2, 0},                // one of two: not most
      {2, 3, 1, 0}, {2, 3, 2, 0}, {2, 3, 3, 0},  // crashes are not undecided fights
      {3, 4, 1, 0},                              // every fight undecided
  };
  const std::vector<FightVerdict> verdicts = {
      verdict(E::Undecided), verdict(E::FirstWon),  verdict(E::Undecided), verdict(E::Undecided), verdict(E::SecondWon),
      verdict(E::Crashed),   verdict(E::Undecided), verdict(E::Crashed),   verdict(E::Undecided),
  };
  const std::vector<StalledPair> stalled = stalledPairs(fights, verdicts);
  ASSERT_EQ(stalled.size(), 2u);
  EXPECT_EQ(stalled[0].first, 1);
  EXPECT_EQ(stalled[0].second, 2);
  EXPECT_EQ(stalled[0].undecided, 2);
  EXPECT_EQ(stalled[0].fights, 3);
  EXPECT_EQ(stalled[1].first, 3);
  EXPECT_EQ(stalled[1].second, 4);
  EXPECT_EQ(stalled[1].fights, 1);
}

}  // namespace
}  // namespace fight_sim
