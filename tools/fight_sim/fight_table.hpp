#pragma once
// A table of fights: each match-up on every map and seed, run in child processes (at most
// `jobs` at once), summed up per map: the idle human's loss rate, level 2's win rate over level 0,
// how many level-2 fights end within the step limit and their median time, and the longest a
// computer fighter stood still while an enemy lived. Median times are of the fights that ended.
#include <cstdio>

#include "tools/fight_sim/fight_sim_options.hpp"

namespace fight_sim {

// Prints the table to `out`; returns the process exit code (0 when every fight could be run).
int runTable(const Options& options, std::FILE* out);

}  // namespace fight_sim
