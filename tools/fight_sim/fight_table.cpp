/*
 * Expands the options into a flat task list, runs the whole list as one batch of child fights,
 * then folds the outcomes into a Row for each map and one over all maps. Tasks, fight options and
 * outcomes are tied together by index alone, so the three lists must keep the same order and
 * length. A fight that could not be run raises only the failure count, which keeps it out of the
 * rates and medians but turns the exit code to 1.
 */
#include "tools/fight_sim/fight_table.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/fight_sim/child_fights.hpp"
#include "tools/fight_sim/fight_run.hpp"
#include "tools/fight_sim/fight_sim_settings.hpp"

namespace fight_sim {

namespace {

// The result may be read only when done is true; until an outcome is stored, done is false and the
// fight counts as failed.
struct Task {
  Matchup matchup;
  int map;
  int seed;
  FightResult result;
  bool done = false;
};

// The team of the slot that a match-up's first fighter (the idle human or the level-2 fighter)
// took for this seed (sides swap on even seeds).
int firstTeam(int seed) { return seed % 2 == 0 ? 1 : 0; }

struct Row {
  int fights[3] = {};     // per match-up
  int idleLosses = 0;     // the idle human's team lost
  std::vector<int> idleEndSteps;  // how long the idle human's fights that ended took
  int strongWins = 0;     // level 2 beat level 0
  int ends = 0;           // level 2 against level 2 ended
  std::vector<int> endSteps;
  int longestStill = 0;   // steps, over every match-up
  int failed = 0;         // fights that could not be run
};

double seconds(int steps) { return steps * static_cast<double>(settings::kFrameSeconds); }

// Sorts its own copy, so the row's list keeps its order. An even count averages the two middle
// values: steps 10, 20, 40 and 80 give the time of 30 steps. An empty list gives 0.0.
double median(std::vector<int> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? seconds(v[n / 2]) : (seconds(v[n / 2 - 1]) + seconds(v[n / 2])) * 0.5;
}

// A dash tells "no fights run" from "none won", which prints as 0/5, say.
std::string rate(int part, int whole) {
  if (whole == 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d", part, whole);
  return text;
}

void addTo(Row& row, const Task& t) {
  if (!t.done) {
    ++row.failed;
    return;
  }
  const FightResult& r = t.result;
  // On seed 2 this is team 1, so a winningTeam of 0 means the first fighter lost.
  const int mine = firstTeam(t.seed);
  row.longestStill = std::max(row.longestStill, r.longestStillSteps);
  switch (t.matchup) {
    case Matchup::IdleHuman:
      ++row.fights[0];
      // An undecided fight adds no loss yet stays in the total, so 2 losses, 1 win and 2 undecided
      // print as 2/5.
      row.idleLosses += r.ended && r.winningTeam != mine ? 1 : 0;
      if (r.ended) row.idleEndSteps.push_back(r.steps);
      break;
    case Matchup::Level2Vs0:
      ++row.fights[1];
      row.strongWins += r.ended && r.winningTeam == mine ? 1 : 0;
      break;
    case Matchup::Level2Vs2:
      ++row.fights[2];
      if (r.ended) {
        ++row.ends;
        row.endSteps.push_back(r.steps);
      }
      break;
  }
}

void printRow(std::FILE* out, const std::string& name, const Row& row) {
  std::fprintf(out, "%-5s %-11s %-8.1f %-11s %-11s %-9.1f %-8.1f%s\n", name.c_str(),
               rate(row.idleLosses, row.fights[0]).c_str(), median(row.idleEndSteps),
               rate(row.strongWins, row.fights[1]).c_str(),
               rate(row.ends, row.fights[2]).c_str(), median(row.endSteps), seconds(row.longestStill),
               row.failed ? " (fights not run)" : "");
}

}  // namespace

int runTable(const Options& options, std::FILE* out) {
  std::vector<Task> tasks;
  for (int map : options.table.maps)
    for (Matchup m : options.table.matchups)
      for (int seed = 1; seed <= options.table.seeds; ++seed) tasks.push_back({m, map, seed, {}});

  std::vector<Options> fights;
  for (const Task& t : tasks) fights.push_back(fightOf(options, t.matchup, t.map, t.seed));
  ChildLimits limits;
  limits.jobs = options.table.jobs;
  const std::vector<ChildOutcome> outcomes = runInChildren(fights, limits);
  bool ok = true;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    tasks[i].done = outcomes[i].reported && outcomes[i].result.built;
    tasks[i].result = outcomes[i].result;
    ok = ok && tasks[i].done;
  }

  std::fprintf(out, "%-5s %-11s %-8s %-11s %-11s %-9s %-8s\n", "map", "idle-lost", "idle-s", "L2-beat-L0",
               "L2L2-ended", "median-s", "still-s");
  Row all;
  std::vector<std::string> undecided;
  // Indexed by the Matchup value, so a new or reordered match-up must be matched here.
  const char* names[] = {"idle", "l2l0", "l2l2"};
  for (int map : options.table.maps) {
    Row row;
    for (const Task& t : tasks) {
      if (t.map != map) continue;
      addTo(row, t);
      // The total row takes the fights themselves because a median over all maps cannot be built
      // from the maps' medians.
      addTo(all, t);
      if (t.done && !t.result.ended) {
        undecided.push_back(std::to_string(map) + ":" + names[static_cast<int>(t.matchup)] + ":" +
                            std::to_string(t.seed));
      }
    }
    ok = ok && row.failed == 0;
    printRow(out, std::to_string(map), row);
  }
  printRow(out, "all", all);
  const Task* stillest = nullptr;
  // The strict comparison keeps the earliest task when two stood still equally long.
  for (const Task& t : tasks)
    if (t.done && (!stillest || t.result.longestStillSteps > stillest->result.longestStillSteps)) stillest = &t;
  if (stillest)
    std::fprintf(out, "longest still: %.1f s, team %d, map %d %s seed %d, at (%.1f, %.1f)\n",
                 seconds(stillest->result.longestStillSteps), stillest->result.stillTeam, stillest->map,
                 names[static_cast<int>(stillest->matchup)], stillest->seed,
                 static_cast<double>(stillest->result.stillX), static_cast<double>(stillest->result.stillY));
  // Every fight in which a computer fighter stood still longer than a player would wait.
  bool anyLong = false;
  for (const Task& t : tasks) {
    // A fight exactly at the limit is left out; the heading is printed with the first fight that
    // passes.
    if (!t.done || seconds(t.result.longestStillSteps) <= settings::kLongStillSeconds) continue;
    if (!anyLong) std::fprintf(out, "still over %.0f s (map:match-up:seed at x, y):", settings::kLongStillSeconds);
    anyLong = true;
    std::fprintf(out, " %d:%s:%d at %.1f, %.1f;", t.map, names[static_cast<int>(t.matchup)], t.seed,
                 static_cast<double>(t.result.stillX), static_cast<double>(t.result.stillY));
  }
  if (anyLong) std::fprintf(out, "\n");
  if (!undecided.empty()) {
    std::fprintf(out, "undecided (map:match-up:seed):");
    for (const std::string& u : undecided) std::fprintf(out, " %s", u.c_str());
    std::fprintf(out, "\n");
  }
  // Undecided fights do not change the code; only fights not run do.
  return ok ? 0 : 1;
}

}  // namespace fight_sim
