#pragma once
// The balance report's bookkeeping, apart from running anything: which fights it runs, how each
// came back (a winner, undecided, or a crash), and the per-weapon rows and per-pair lists that it
// prints.
#include <string>
#include <vector>

#include "tools/fight_sim/child_fights.hpp"
#include "tools/fight_sim/fight_sim_options.hpp"

namespace fight_sim {

// One fight of the report: weapon `first` (the lower number of the pair) against `second`.
struct BalanceFight {
  int first = 0;
  int second = 0;
  int seed = 1;
  int map = 0;
};

// Every unordered pair of the report's weapons, each over seeds 1 to the table's seeds; a pair's
// seeds walk through consecutive maps from a start that depends on the pair alone, so a report of
// fewer weapons runs the same fights.
std::vector<BalanceFight> balanceFights(const Options& options);

// The options of one fight: two level-2 computer fighters, `first` in slot 1 on odd seeds and in
// slot 2 on even seeds; the step limit is taken from `base`.
Options fightOf(const Options& base, const BalanceFight& fight);

// The team that the fight's `first` weapon fights for.
int teamOfFirst(const BalanceFight& fight);

enum class FightEnd { FirstWon, SecondWon, Undecided, Crashed };

struct FightVerdict {
  FightEnd end = FightEnd::Crashed;
  std::string crash;  // what went wrong, for a crash
};

// A crash is a child that was killed (by a signal, or for outrunning its time limit), exited with
// an error code or sent no result, a fight scene that was not there, or a body that lost its
// finite position or velocity; otherwise the winner, or undecided within the step limit.
FightVerdict judge(const BalanceFight& fight, const ChildOutcome& outcome);

struct WeaponRow {
  int weapon = 0;
  int fights = 0;  // wins + losses + undecided + crashed
  int wins = 0;
  int losses = 0;
  int undecided = 0;
  int crashed = 0;
  int decided() const { return wins + losses; }
  double decidedRate() const { return decided() ? static_cast<double>(wins) / decided() : 0.0; }
  double overallRate() const { return fights ? static_cast<double>(wins) / fights : 0.0; }
};

// One row per weapon of `weapons`, best first: by the win rate of decided fights (weapons without
// one last), then by the win rate over every fight, then by number.
std::vector<WeaponRow> weaponRows(const std::vector<int>& weapons, const std::vector<BalanceFight>& fights,
                                  const std::vector<FightVerdict>& verdicts);

struct StalledPair {
  int first = 0;
  int second = 0;
  int undecided = 0;
  int fights = 0;
};

// The pairs with no winner in most (more than half) of their fights, by their weapon numbers.
std::vector<StalledPair> stalledPairs(const std::vector<BalanceFight>& fights, const std::vector<FightVerdict>& verdicts);

}  // namespace fight_sim
