#pragma once
// The menu's fixed texts and numbers: delayed-call names, the texts other code looks up, the
// delays of the start-up and of the two guards, and the tables of the slot dropdowns, the team
// colours and the weapon label sizes.
#include <array>
#include <string_view>

#include "platform/runtime/math.hpp"

namespace menus::settings {

// ---- Delayed calls (by method name).
inline constexpr std::string_view kInvokeTakeData = "takeData";
inline constexpr std::string_view kInvokeActivate = "activate";
inline constexpr std::string_view kInvokeTransitionEnd = "TransitionEnd";
inline constexpr std::string_view kInvokeSetRandButton = "setRandButton";
inline constexpr std::string_view kInvokeChangeScene = "ChangeScene";

// ---- Start-up and guards, seconds.
inline constexpr float kTakeDataDelay = 0.1f;    // the set-up is taken from the store this long after the start
inline constexpr float kActivateDelay = 0.7f;    // touches are handled from then on
inline constexpr float kDebounceDelay = 0.2f;    // touches wait this long after a handled gesture
inline constexpr float kTransitionDelay = 0.5f;  // a mode change blocks the next one this long
inline constexpr float kSetRandButtonDelay = 0.03f;
inline constexpr float kMenuTimeScale = 1.0f;
inline constexpr float kMenuMaxCatchUp = 0.3333333f;
inline constexpr float kMenuFixedStep = 0.02f;

// ---- Start of a fight.
inline constexpr float kStartWait = 0.5f;          // the transition picture grows this long
inline constexpr float kGoTransitionScale = 1.4f;  // to this scale, ease-out cubic
inline constexpr float kChangeSceneDelay = 0.4f;   // the fade runs this long before the fight loads
inline constexpr int kModeLevelFights = 6;
// Maps played with health bars whatever the option says.
inline constexpr std::array<int, 2> kHealthBarMaps = {22, 39};

// ---- Map selector.
inline constexpr int kLastBuiltInMap = 41;  // user maps follow from 42
inline constexpr int kFirstUserMap = 42;
inline constexpr int kRandomMap = 21;
inline constexpr int kSurvivalGroundFirst = -1;
inline constexpr int kSurvivalGroundSecond = -2;
inline constexpr int kMapNameFontBudget = 130;  // a user map's name is drawn at 130 / length
inline constexpr std::string_view kMapNamePlaceholder = "";

// ---- Level locks: the levels that open modes 3 and 4, the editor, and the level-8 objects.
inline constexpr int kLevelThreePlayers = 5;
inline constexpr int kLevelFourPlayers = 10;
inline constexpr int kLevelEditor = 0;
inline constexpr int kLevelEightUnlocks = 8;
inline constexpr float kLevelStep = 0.3f;  // level = floor(sqrt(experience) x 0.3)

// ---- Slots.
// One interstitial in ten on entering the editor: a draw of 0 to 9 that hits 5.
inline constexpr int kEditorAdDraws = 10;
inline constexpr int kEditorAdHit = 5;
inline constexpr platform::Color kTeamColors[4] = {
    {0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f}};
inline constexpr platform::Color kUnknownTeamColor{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr float kTeamButtonDimAlpha = 0.5f;

// Texts of the slot dropdowns and of the absent-slot labels.
inline constexpr std::array<std::string_view, 5> kPlayerOptions = {"None", "Player", "CPU Easy", "CPU Normal",
                                                                   "CPU Hard"};
inline constexpr std::array<std::string_view, 4> kCpuOptions = {"None", "CPU Easy", "CPU Normal", "CPU Hard"};
inline constexpr std::string_view kAbsentTextPage0 = "No fighter";
inline constexpr std::string_view kAbsentTextPage1 = "Add a CPU";
inline constexpr std::string_view kPresentText = "";

// ---- Colours and labels.
inline constexpr int kPreviewSprites = 12;    // body-part sprites of one preview
inline constexpr int kMirroredSprite = 11;    // takes the colour of sprite 7
inline constexpr int kMirroredSource = 7;
inline constexpr int kWeaponNameFontDefault = 29;
inline constexpr std::string_view kRandomWeaponName = "Random";
inline constexpr std::string_view kUnknownWeaponName = "???";

// ---- Log lines.
inline constexpr std::string_view kLogNoEditorScene = "menu: no map editor in this build";

}  // namespace menus::settings
