#pragma once
// The fight simulator's command line.
#include <array>
#include <cstdint>
#include <optional>

namespace fight_sim {

struct SlotSetup {
  int type = -1;  // -1 absent, 0 human, 1 to 3 computer fighter of level 0 to 2
  int team = 0;   // 0 to 3
  int weapon = 1; // weapon number, 0 random
};

struct Options {
  std::uint64_t seed = 1;
  int map = 0;
  int steps = 30000;
  std::array<SlotSetup, 4> slots;  // default: slots 1 and 2 computer fighters of level 2, swords
  bool survival = false;           // a survival run of slot 1 (the other slots absent) instead of a fight
};

// The options, or nothing when an option is unknown, lacks its value or holds a bad number.
std::optional<Options> parseOptions(int argc, char** argv);

}  // namespace fight_sim
