#pragma once
// Fixed texts of the fight simulator.
#include <string_view>

namespace fight_sim::settings {

inline constexpr std::string_view kSeedOption = "--seed";        // S: the random generator's seed
inline constexpr std::string_view kMapOption = "--map";          // M: map number (21 random)
inline constexpr std::string_view kSlotsOption = "--slots";      // CODES: per slot TYPE[:TEAM], comma-separated
inline constexpr std::string_view kWeaponsOption = "--weapons";  // LIST: weapon numbers per slot (0 random)
inline constexpr std::string_view kStepsOption = "--steps";      // N: the longest fight, physics steps
inline constexpr std::string_view kModeOption = "--mode";        // versus (default) or survival
inline constexpr std::string_view kModeVersus = "versus";
inline constexpr std::string_view kModeSurvival = "survival";    // slot 1 runs the survival course alone
inline constexpr std::string_view kUsage =
    "usage: fight_sim [--seed S] [--map M] [--slots TYPE[:TEAM],...] [--weapons N,...] [--steps N] [--mode versus|survival]\n"
    "  TYPE: -1 absent, 0 human (stands still), 1 to 3 computer fighter of level 0 to 2;\n"
    "  TEAM defaults to the slot's index; slots left out are absent.";
inline constexpr std::string_view kWinner = "winner team ";
inline constexpr std::string_view kNonFinite = "non-finite bodies ";  // printed when any were found
inline constexpr int kFiniteCheckSteps = 25;                          // steps between two scans
inline constexpr std::string_view kAfter = " after ";
inline constexpr std::string_view kNoWinner = "no winner after ";
inline constexpr std::string_view kSteps = " steps";
inline constexpr std::string_view kSurvivalScore = "survival score ";
inline constexpr std::string_view kSurvivalUnfinished = "survival run still going, score ";
inline constexpr std::string_view kNoFightScene = "fight_sim: the fight scene is not registered";

inline constexpr unsigned long long kDefaultSeed = 1;
inline constexpr int kDefaultMap = 0;
inline constexpr int kDefaultSteps = 30000;
inline constexpr float kFrameSeconds = 0.02f;  // one physics step per frame at the fight's step length

}  // namespace fight_sim::settings
