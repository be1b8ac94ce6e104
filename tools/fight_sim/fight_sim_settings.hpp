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
inline constexpr std::string_view kTableOption = "--table";      // LIST: match-ups run over maps and seeds
inline constexpr std::string_view kMapsOption = "--maps";        // LIST or "all": the table's maps
inline constexpr std::string_view kSeedsOption = "--seeds";      // N: the table's seeds, 1 to N
inline constexpr std::string_view kJobsOption = "--jobs";        // N: fights at once, 1 to 4
inline constexpr std::string_view kBalanceOption = "--balance";  // (no value) the balance report
inline constexpr std::string_view kMatchupIdle = "idle";         // idle human against level 0
inline constexpr std::string_view kMatchupLevel2Vs0 = "l2l0";    // level 2 against level 0
inline constexpr std::string_view kMatchupLevel2Vs2 = "l2l2";    // level 2 against level 2
inline constexpr std::string_view kAllMaps = "all";
inline constexpr std::string_view kAllWeapons = "all";
inline constexpr std::string_view kModeVersus = "versus";
inline constexpr std::string_view kModeSurvival = "survival";    // slot 1 runs the survival course alone
inline constexpr std::string_view kUsage =
    "usage: fight_sim [--seed S] [--map M] [--slots TYPE[:TEAM],...] [--weapons N,...] [--steps N] [--mode versus|survival]\n"
    "  TYPE: -1 absent, 0 human (stands still), 1 to 3 computer fighter of level 0 to 2;\n"
    "  TEAM defaults to the slot's index; slots left out are absent.\n"
    "       fight_sim --table idle,l2l0,l2l2 [--maps all|M,...] [--seeds N] [--jobs N] [--steps N] [--weapons N,N]\n"
    "  runs each match-up on every map with seeds 1 to N (sides swap on even seeds) and prints a table:\n"
    "  the idle human's loss rate and median fight, level 2's win rate over level 0, how many level-2\n"
    "  fights end and"
    " their median time, and the longest a computer fighter stood still while an enemy lived and none\n"
    "  was within striking distance.\n"
    "       fight_sim --balance [--weapons all|N,N,...] [--seeds N] [--maps all|M,...] [--jobs N] [--steps N]\n"
    "  fights every pair of the weapons (default all, every row of the weapon table) with two level-2\n"
    "  computer fighters, seeds 1 to N (default 10; sides swap on even seeds), each pair's seeds on\n"
    "  consecutive maps of the list, at most 9000 steps (3 minutes) a fight unless --steps is given.\n"
    "  Prints per weapon its fights, wins, losses, undecided and crashed fights and its win rate over\n"
    "  decided fights and over all fights, best first; then the pairs with no winner in most seeds and\n"
    "  the fights that crashed (a child killed by a signal or its time limit, an error exit, or a body\n"
    "  whose position or velocity stopped being finite), each with the command that runs it again.\n"
    "  Exits with 1 when a fight crashed. At the defaults (990 pairs, 9900 fights, about 28 minutes of\n"
    "  processor time) the whole report takes about 7 minutes with --jobs 4 on an idle machine.";
inline constexpr std::string_view kWinner = "winner team ";
inline constexpr std::string_view kAfter = " after ";
inline constexpr std::string_view kNoWinner = "no winner after ";
inline constexpr std::string_view kSteps = " steps";
inline constexpr std::string_view kSurvivalScore = "survival score ";
inline constexpr std::string_view kSurvivalUnfinished = "survival run still going, score ";
inline constexpr std::string_view kNonFinite = "non-finite bodies seen: ";
inline constexpr std::string_view kProgress = "fight_sim: ";
inline constexpr std::string_view kProgressDone = " fights done";
inline constexpr std::string_view kCrashHung = "hung (killed at its time limit)";
inline constexpr std::string_view kCrashSignal = "killed by signal ";
inline constexpr std::string_view kCrashExitCode = "exit code ";
inline constexpr std::string_view kCrashNoResult = "sent no result";
inline constexpr std::string_view kCrashNoScene = "no fight scene";
inline constexpr std::string_view kCrashNonFinite = " bodies with a non-finite position or velocity";
inline constexpr std::string_view kNoFightScene = "fight_sim: the fight scene is not registered";

inline constexpr unsigned long long kDefaultSeed = 1;
inline constexpr int kDefaultMap = 0;
inline constexpr int kDefaultSteps = 30000;
inline constexpr int kTableSteps = 9000;          // a table's fights last at most 3 minutes
inline constexpr int kMostJobs = 4;
inline constexpr int kBalanceSteps = kTableSteps; // a balance fight lasts at most 3 minutes, as a table's
inline constexpr int kBalanceSeeds = 10;
inline constexpr int kBalanceMapSpreadFirst = 53;  // where a pair's maps start: mixed from its numbers
inline constexpr int kBalanceMapSpreadSecond = 31;
inline constexpr int kLeastChildSeconds = 60;      // a child fight still running after this has hung
inline constexpr int kStepsPerChildSecond = 100;   // and longer fights get one more second per this many steps
inline constexpr int kFiniteWatchSteps = 25;       // steps between two scans of every body for non-finite values
inline constexpr int kLastBuiltInMap = 41;
inline constexpr int kRandomMap = 21;
inline constexpr float kStillRadius = 1.0f;        // metres a torso may wander and still stand still
inline constexpr double kLongStillSeconds = 5.0;  // the table lists every fight with a longer stand-still
inline constexpr float kStrikingDistance = 6.0f;   // metres between torsos within which fighters are fighting
inline constexpr float kFrameSeconds = 0.02f;  // one physics step per frame at the fight's step length

}  // namespace fight_sim::settings
