#pragma once
// One headless fight (or survival run) of the fight simulator, from its options to what a player
// would have seen: who won and when, and how long a computer fighter stood still; and whether the
// physics broke down (a body whose position or velocity is no longer a finite number).
#include "tools/fight_sim/fight_sim_options.hpp"

namespace platform {
class World;
}

namespace fight_sim {

struct FightResult {
  bool built = false;          // the fight scene was there to run
  bool ended = false;          // one team was left (survival: the run ended)
  int winningTeam = -1;        // the team left, -1 when the fight did not end
  int steps = 0;               // physics steps run
  int survivalScore = 0;       // survival runs only
  int longestStillSteps = 0;   // longest time a computer fighter stayed put while an enemy lived
  int stillTeam = -1;          // the team of that fighter
  float stillX = 0.0f, stillY = 0.0f;  // where it stood, metres
  int nonFiniteBodies = 0;     // the most bodies seen at once with a non-finite position or velocity
};

// The bodies of the world whose position or velocity is not a finite number. A scan of every
// body: a developer's check, which a fight runs every few steps only.
int nonFiniteBodies(const platform::World& world);

// Runs the fight in this process (seeded, fixed frame times, a data folder of its own).
FightResult runFight(const Options& options);

}  // namespace fight_sim
