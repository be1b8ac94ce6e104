#pragma once
// The fight simulator's command line.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace fight_sim {

struct SlotSetup {
  int type = -1;  // -1 absent, 0 human, 1 to 3 computer fighter of level 0 to 2
  int team = 0;   // 0 to 3
  int weapon = 1; // weapon number, 0 random
};

// The match-ups a table runs, each over every map and seed. Sides alternate with the seed so
// that neither spawn point favours a fighter.
enum class Matchup {
  IdleHuman,     // a human who never touches the stick against a level-0 computer fighter
  Level2Vs0,     // level 2 against level 0
  Level2Vs2,     // two level-2 computer fighters
};

struct TableOptions {
  std::vector<Matchup> matchups;  // empty: a single fight, not a table
  std::vector<int> maps;          // the maps, in the order of the table's rows
  int seeds = 10;                 // seeds 1 to this
  int jobs = 4;                   // fights run at once, in processes of their own (1 to 4)
};

// A balance report: every unordered pair of the weapons, two level-2 computer fighters, seeds 1 to
// the table's seeds (sides swap on even seeds), the fights spread over the table's maps.
struct BalanceOptions {
  bool on = false;
  std::vector<int> weapons;  // distinct weapon numbers, at least two (default: every row of the weapon table)
};

struct Options {
  std::uint64_t seed = 1;
  int map = 0;
  int steps = 30000;
  std::array<SlotSetup, 4> slots;  // default: slots 1 and 2 computer fighters of level 2, swords
  bool survival = false;           // a survival run of slot 1 (the other slots absent) instead of a fight
  TableOptions table;
  BalanceOptions balance;
};

// The options, or nothing when an option is unknown, lacks its value or holds a bad number.
std::optional<Options> parseOptions(int argc, char** argv);

// The options of one fight of a table: its match-up on a map with a seed (weapons and the step
// limit are taken from `base`).
Options fightOf(const Options& base, Matchup matchup, int map, int seed);

}  // namespace fight_sim
