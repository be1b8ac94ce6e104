// fight_sim: builds the real fight scene headless, lets the fighters fight and prints the winning
// team and the number of physics steps it took. The same options give the same output: every
// random draw comes from the seeded generator, frame times are fixed, and the run uses a fresh
// data folder of its own (the player's settings neither change the fight nor are written).
//
//   fight_sim --seed 7 --map 0 --slots 3:0,3:1 --weapons 1,1 --steps 30000
//   fight_sim --table idle,l2l0,l2l2 --maps all --seeds 10 --jobs 4
//   fight_sim --balance --jobs 4
#include <cstdio>
#include <string>

#include "tools/fight_sim/balance_report.hpp"
#include "tools/fight_sim/fight_run.hpp"
#include "tools/fight_sim/fight_sim_options.hpp"
#include "tools/fight_sim/fight_sim_settings.hpp"
#include "tools/fight_sim/fight_table.hpp"

int main(int argc, char** argv) {
  namespace s = fight_sim::settings;
  const std::optional<fight_sim::Options> options = fight_sim::parseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s\n", std::string(s::kUsage).c_str());
    return 2;
  }
  if (options->balance.on) return fight_sim::runBalance(*options, stdout, stderr);
  if (!options->table.matchups.empty()) return fight_sim::runTable(*options, stdout);

  const fight_sim::FightResult r = fight_sim::runFight(*options);
  if (!r.built) return 1;
  const std::string steps = std::to_string(r.steps);
  if (options->survival)
    std::printf("%s%d%s%s%s\n", std::string(r.ended ? s::kSurvivalScore : s::kSurvivalUnfinished).c_str(),
                r.survivalScore, std::string(s::kAfter).c_str(), steps.c_str(), std::string(s::kSteps).c_str());
  else if (r.ended)
    std::printf("%s%d%s%s%s\n", std::string(s::kWinner).c_str(), r.winningTeam, std::string(s::kAfter).c_str(),
                steps.c_str(), std::string(s::kSteps).c_str());
  else
    std::printf("%s%s%s\n", std::string(s::kNoWinner).c_str(), steps.c_str(), std::string(s::kSteps).c_str());
  if (r.nonFiniteBodies > 0) std::printf("%s%d\n", std::string(s::kNonFinite).c_str(), r.nonFiniteBodies);
  return 0;
}
