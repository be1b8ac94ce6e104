#pragma once
// The balance report: every pair of weapons fought by two level-2 computer fighters over many
// seeds, each fight in a child process of its own; prints each weapon's fights, wins, losses,
// undecided and crashed fights and its win rates, best first, then the pairs that stalled and the
// fights that crashed, each crash with the command that runs that fight again.
#include <cstdio>

#include "tools/fight_sim/child_fights.hpp"
#include "tools/fight_sim/fight_sim_options.hpp"

namespace fight_sim {

// Prints the report to `out` (and how far it has got to `progress`, when not null); returns the
// process exit code: 0 when no fight crashed.
int runBalance(const Options& options, std::FILE* out, std::FILE* progress, FightRunner run = &runFight);

}  // namespace fight_sim
