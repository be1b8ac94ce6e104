#pragma once
// Runs many fights, each in a child process of its own (at most `jobs` at once), so that a fight
// that crashes, or hangs, is reported and the others still run.
#include <cstdio>
#include <vector>

#include "tools/fight_sim/fight_run.hpp"
#include "tools/fight_sim/fight_sim_options.hpp"

namespace fight_sim {

// How a child's fight came back.
struct ChildOutcome {
  bool reported = false;  // the child exited with code 0 and sent its whole result
  int signal = 0;         // the signal that ended the child, 0 when it exited
  int exitCode = 0;       // its exit code, when it exited
  bool hung = false;      // killed because it outran its time limit
  FightResult result;     // valid when `reported`
};

using FightRunner = FightResult (*)(const Options&);

struct ChildLimits {
  int jobs = 1;                  // children at once
  unsigned secondsPerFight = 0;  // wall-clock limit of one child, 0 none
  std::FILE* progress = nullptr; // where to print how many fights are done now and then, or null
};

// Runs `run(fights[i])` for every i; outcome i belongs to fight i. A child that could not be
// started comes back not reported, with neither signal nor exit code.
std::vector<ChildOutcome> runInChildren(const std::vector<Options>& fights, const ChildLimits& limits,
                                        FightRunner run = &runFight);

}  // namespace fight_sim
