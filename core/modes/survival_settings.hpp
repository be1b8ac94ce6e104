#pragma once
// The survival run's fixed texts and tuning: object names shared by the scenes and the code, the
// run-clear tag, score prefixes, delayed-call names and log lines.
#include <string_view>

namespace core::survival_settings {

// Objects found by name.
constexpr std::string_view kContinueButton = "ContinueButton";  // a box collider: one continue per run
constexpr std::string_view kReplayButton = "ReplayButton";      // a box collider: a new run
constexpr std::string_view kScoreTextObject = "ScoreRunText";   // end of run: this run's score
constexpr std::string_view kBestScoreTextObject = "BestScoreText";  // end of run: the best score
// The body pairs that skinad looks up, one pair for a player's parts and one for a computer's.
constexpr std::string_view kPlayerCorps1 = "Corps";
constexpr std::string_view kPlayerCorps2 = "Bassin";
constexpr std::string_view kAiCorps1 = "CorpsAi";
constexpr std::string_view kAiCorps2 = "BassinAi";
// The part that grows on all three axes when a survival enemy gets bigger (the head).
constexpr std::string_view kUniformGrowthPart = "Tete";

// Objects carrying this tag are switched off when a run ends and when it continues.
constexpr std::string_view kTagRunClear = "RunClear";

// Texts.
constexpr std::string_view kBlank = "";
constexpr std::string_view kHighScorePrefix = "Best: ";
constexpr std::string_view kScorePrefix = "Score: ";
constexpr std::string_view kBestScorePrefix = "Best score: ";

// Names of methods run by delayed calls.
constexpr std::string_view kInvokeScoreSet = "ScoreSet";
constexpr std::string_view kInvokeInit = "Init";
constexpr std::string_view kInvokeCreaBlocs = "CreaBlocs";
constexpr std::string_view kInvokeMeteor = "CreaMeteore";
constexpr std::string_view kInvokeRevive = "OnRevive";

// Course layout.
constexpr float kPieceStep = 17.66f;     // width of one stair piece, and the first piece's x
constexpr float kCourseEnd = 240.0f;     // rows are laid out until their x reaches this
constexpr float kLauncherDegrees = 90.0f;  // launchers stand a quarter turn about the depth axis
constexpr float kMeteorHeight = 40.0f;   // meteors start at this world height

// The survival buttons lie on this layer alone, so that a touch finds them through whatever
// ground or body lies behind them on screen.
constexpr int kButtonLayer = 5;

}  // namespace core::survival_settings
