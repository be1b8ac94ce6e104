/*
 * Plans the fights of a balance run and turns their outcomes into tallies. Each pair meets once
 * per seed; even seeds swap the sides, and both fightOf and judge ask teamOfFirst, so a winning
 * team is always traced back to the right weapon. The two summing functions match fights with
 * verdicts by index, so both lists must keep the same order.
 */
#include "tools/fight_sim/balance_tally.hpp"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <map>
#include <utility>

#include "tools/fight_sim/fight_sim_settings.hpp"

namespace fight_sim {

namespace s = settings;

std::vector<BalanceFight> balanceFights(const Options& options) {
  std::vector<BalanceFight> fights;
  const std::vector<int>& weapons = options.balance.weapons;
  const std::vector<int>& maps = options.table.maps;
  // Without maps there is nothing to fight on, and the modulo below would divide by zero.
  if (maps.empty()) return fights;
  for (std::size_t i = 0; i < weapons.size(); ++i)
    for (std::size_t j = i + 1; j < weapons.size(); ++j) {
      // The smaller number goes first, so a pair has one key however the weapons were listed.
      const int first = std::min(weapons[i], weapons[j]), second = std::max(weapons[i], weapons[j]);
      const int start = first * s::kBalanceMapSpreadFirst + second * s::kBalanceMapSpreadSecond;
      // Successive seeds step through the maps from a start that depends on the pair. With 3 maps
      // and a start of 10, seeds 1, 2 and 3 take indices 2, 0 and 1.
      for (int seed = 1; seed <= options.table.seeds; ++seed)
        fights.push_back({first, second, seed, maps[static_cast<std::size_t>(start + seed) % maps.size()]});
    }
  return fights;
}

int teamOfFirst(const BalanceFight& fight) { return fight.seed % 2 == 0 ? 1 : 0; }

Options fightOf(const Options& base, const BalanceFight& fight) {
  Options o = base;
  // Clears the settings of the whole run, so that the copy describes a single fight.
  o.table = {};
  o.balance = {};
  o.map = fight.map;
  o.seed = static_cast<std::uint64_t>(fight.seed);
  o.survival = false;
  const bool swapped = teamOfFirst(fight) == 1;
  // The teams stay with their slots and only the weapons trade places: for 3 against 7, seed 1
  // puts 3 on team 0 and seed 2 puts it on team 1.
  o.slots[0] = {3, 0, swapped ? fight.second : fight.first};
  o.slots[1] = {3, 1, swapped ? fight.first : fight.second};
  o.slots[2] = {-1, 2, 1};
  o.slots[3] = {-1, 3, 1};
  return o;
}

FightVerdict judge(const BalanceFight& fight, const ChildOutcome& outcome) {
  FightVerdict v;
  const FightResult& r = outcome.result;
  // The first match names the crash, so a hung child is reported as hung even if it also has a
  // signal or an exit code. The fight's own result is looked at only after the process itself has
  // passed.
  if (outcome.hung) v.crash = std::string(s::kCrashHung);
  else if (outcome.signal) v.crash = std::string(s::kCrashSignal) + std::to_string(outcome.signal) + " (" + strsignal(outcome.signal) + ")";
  else if (outcome.exitCode) v.crash = std::string(s::kCrashExitCode) + std::to_string(outcome.exitCode);
  else if (!outcome.reported) v.crash = std::string(s::kCrashNoResult);
  else if (!r.built) v.crash = std::string(s::kCrashNoScene);
  else if (r.nonFiniteBodies > 0) v.crash = std::to_string(r.nonFiniteBodies) + std::string(s::kCrashNonFinite);
  // Leaves v.end at its initial value, which therefore has to be Crashed for the tallies to count
  // this fight.
  if (!v.crash.empty()) return v;
  if (!r.ended) v.end = FightEnd::Undecided;
  else v.end = r.winningTeam == teamOfFirst(fight) ? FightEnd::FirstWon : FightEnd::SecondWon;
  return v;
}

std::vector<WeaponRow> weaponRows(const std::vector<int>& weapons, const std::vector<BalanceFight>& fights,
                                  const std::vector<FightVerdict>& verdicts) {
  std::map<int, WeaponRow> rows;
  // Gives every listed weapon a row, even one that had no fights.
  for (int w : weapons) rows[w].weapon = w;
  for (std::size_t i = 0; i < fights.size() && i < verdicts.size(); ++i) {
    WeaponRow& a = rows[fights[i].first];
    WeaponRow& b = rows[fights[i].second];
    a.weapon = fights[i].first;
    b.weapon = fights[i].second;
    ++a.fights;
    ++b.fights;
    switch (verdicts[i].end) {
      case FightEnd::FirstWon: ++a.wins, ++b.losses; break;
      case FightEnd::SecondWon: ++b.wins, ++a.losses; break;
      case FightEnd::Undecided: ++a.undecided, ++b.undecided; break;
      case FightEnd::Crashed: ++a.crashed, ++b.crashed; break;
    }
  }
  std::vector<WeaponRow> sorted;
  for (const auto& [number, row] : rows) sorted.push_back(row);
  // Weapons with a decided fight come first, then the higher decided rate, then the higher overall
  // rate. The map yields rows by number and the sort is stable, so full ties stay in number order.
  std::stable_sort(sorted.begin(), sorted.end(), [](const WeaponRow& x, const WeaponRow& y) {
    if ((x.decided() > 0) != (y.decided() > 0)) return x.decided() > 0;
    if (x.decidedRate() != y.decidedRate()) return x.decidedRate() > y.decidedRate();
    return x.overallRate() > y.overallRate();
  });
  return sorted;
}

std::vector<StalledPair> stalledPairs(const std::vector<BalanceFight>& fights, const std::vector<FightVerdict>& verdicts) {
  std::map<std::pair<int, int>, StalledPair> byPair;
  for (std::size_t i = 0; i < fights.size() && i < verdicts.size(); ++i) {
    const BalanceFight& f = fights[i];
    StalledPair& p = byPair[{f.first, f.second}];
    p.first = f.first;
    p.second = f.second;
    ++p.fights;
    p.undecided += verdicts[i].end == FightEnd::Undecided ? 1 : 0;
  }
  std::vector<StalledPair> pairs;
  // Listed only when more than half are undecided: 6 of 10 counts, 5 of 10 does not. Crashed
  // fights add to the total but not to the undecided.
  for (const auto& [key, p] : byPair)
    if (p.undecided * 2 > p.fights) pairs.push_back(p);
  return pairs;
}

}  // namespace fight_sim
