/*
 * Runs a whole balance tournament and prints it as a text report. runBalance expands the options
 * into a list of fights, gives each fight its own options, has child processes play them and
 * judges every outcome. Fights, their options, outcomes and verdicts are parallel lists: index i
 * means the same fight in all four, and the crash lines at the end depend on it. Nothing is
 * written to `out` until the children are done.
 */
#include "tools/fight_sim/balance_report.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/log.hpp"
#include "tools/fight_sim/balance_tally.hpp"
#include "tools/fight_sim/fight_sim_settings.hpp"
#include "weapons/weapon_table.hpp"

namespace fight_sim {

namespace {

namespace s = settings;

// A number without a table entry still gets a name, so 46 prints as "46 ?" instead of following a
// null entry.
std::string nameOf(int weapon) {
  const weapons::WeaponEntry* entry = weapons::weaponEntry(weapon);
  return std::to_string(weapon) + " " + (entry ? std::string(entry->name) : std::string("?"));
}

std::string pairName(int first, int second) { return nameOf(first) + " - " + nameOf(second); }

// A weapon with nothing to divide by shows "-". The 100.0 keeps the division in floating point: 1
// of 3 gives "33.3".
std::string percent(int part, int whole) {
  if (whole == 0) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 100.0 * part / whole);
  return text;
}

// The rank is just the position in `rows`, so they must arrive sorted, and equal rows still get
// different ranks. The widths in the heading and in the row format have to be changed together.
void printRows(std::FILE* out, const std::vector<WeaponRow>& rows) {
  std::fprintf(out, "%4s  %-22s %6s %5s %6s %9s %7s %8s %8s\n", "rank", "weapon", "fights", "wins", "losses",
               "undecided", "crashed", "decided%", "overall%");
  int rank = 0;
  for (const WeaponRow& r : rows)
    std::fprintf(out, "%4d  %-22s %6d %5d %6d %9d %7d %8s %8s\n", ++rank, nameOf(r.weapon).c_str(), r.fights, r.wins,
                 r.losses, r.undecided, r.crashed, percent(r.wins, r.decided()).c_str(),
                 percent(r.wins, r.fights).c_str());
}

}  // namespace

int runBalance(const Options& options, std::FILE* out, std::FILE* progress, FightRunner run) {
  platform::log::setQuiet(true);  // the children's fights would bury the report in log lines
  const std::vector<BalanceFight> fights = balanceFights(options);
  std::vector<Options> fightOptions;
  fightOptions.reserve(fights.size());
  for (const BalanceFight& f : fights) fightOptions.push_back(fightOf(options, f));

  ChildLimits limits;
  // The time allowed to a child grows with the step limit, but never drops below
  // kLeastChildSeconds, so short fights still have time to start up.
  limits.jobs = options.table.jobs;
  limits.secondsPerFight =
      static_cast<unsigned>(std::max(s::kLeastChildSeconds, options.steps / s::kStepsPerChildSecond));
  limits.progress = progress;
  const std::vector<ChildOutcome> outcomes = runInChildren(fightOptions, limits, run);

  std::vector<FightVerdict> verdicts;
  verdicts.reserve(fights.size());
  for (std::size_t i = 0; i < fights.size(); ++i) verdicts.push_back(judge(fights[i], outcomes[i]));

  const std::size_t n = options.balance.weapons.size();
  std::fprintf(out, "balance: %zu weapons, %zu pairs, seeds 1 to %d, %zu fights on %zu maps, at most %d steps each\n", n,
               n < 2 ? 0 : n * (n - 1) / 2, options.table.seeds, fights.size(), options.table.maps.size(), options.steps);
  printRows(out, weaponRows(options.balance.weapons, fights, verdicts));

  const std::vector<StalledPair> stalled = stalledPairs(fights, verdicts);
  std::fprintf(out, "stalled pairs (no winner in most seeds): %zu\n", stalled.size());
  for (const StalledPair& p : stalled)
    std::fprintf(out, "  %s: %d of %d undecided\n", pairName(p.first, p.second).c_str(), p.undecided, p.fights);

  int crashes = 0;
  // Counts each crashed fight once, whereas the table's crashed column counts it for both weapons.
  for (const FightVerdict& v : verdicts) crashes += v.end == FightEnd::Crashed ? 1 : 0;
  std::fprintf(out, "crashed fights: %d\n", crashes);
  for (std::size_t i = 0; i < fights.size(); ++i) {
    if (verdicts[i].end != FightEnd::Crashed) continue;
    const BalanceFight& f = fights[i];
    const Options& o = fightOptions[i];
    // The weapons come from the slots, not from the pair, because fightOf swaps sides on even
    // seeds: pair 3 and 7 with seed 2 must be run again as 7,3.
    std::fprintf(out, "  %s, seed %d, map %d: %s; again: fight_sim --seed %d --map %d --weapons %d,%d --steps %d\n",
                 pairName(f.first, f.second).c_str(), f.seed, f.map, verdicts[i].crash.c_str(), f.seed, f.map,
                 o.slots[0].weapon, o.slots[1].weapon, o.steps);
  }
  // Only crashes make the run fail; undecided fights and stalled pairs do not affect the exit
  // code.
  return crashes == 0 ? 0 : 1;
}

}  // namespace fight_sim
