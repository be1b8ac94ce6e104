/*
 * Holds compile-time constants only, with no functions and no changing state. The texts are views
 * of string literals, which live for the whole run, so a view may be kept, but it must be copied
 * where a std::string is wanted, as the sound code does. Positions and sizes count in units of the
 * reference canvas, and colours are red, green, blue and alpha from 0 to 1. The clip names and
 * sample rate at the end feed the sound generator.
 */
#pragma once
// Fixed texts and layout values of the fight scene's interface: object names, labels, colours and
// the generated sounds' names.
#include <string_view>

#include "platform/runtime/math.hpp"

namespace scenes::fight_hud::settings {

// Canvases: laid out for 1280 x 720, scaled by the geometric mean of width and height.
constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 720.0f;
// Halfway between matching the width (0) and the height (1). On a 1600 x 720 screen the ratios are
// 1.25 and 1, so the scale is sqrt(1.25 * 1) = 1.118.
constexpr float kMatchWidthOrHeight = 0.5f;
constexpr int kHudSortOrder = 10;         // buttons, panels, pop-ups
constexpr int kStatSortOrder = 20;        // over the pause panels
// Must stay the highest of the three orders, or buttons or figures would show through the
// transition. The gaps leave room for layers in between.
constexpr int kTransitionSortOrder = 50;  // over everything of the fight

// Object names.
constexpr std::string_view kHudCanvas = "FightCanvas";
constexpr std::string_view kStatCanvas = "StatCanvas";
constexpr std::string_view kTransitionCanvas = "TransitionCanvas";
constexpr std::string_view kTransition = "Transition";
constexpr std::string_view kMenuObject = "InGameManager";
constexpr std::string_view kMusicObject = "Music";
constexpr std::string_view kPauseButton = "PauseButton";
constexpr std::string_view kPausePanel = "PausePanel";
// A separate object from the first pause panel, so the two names must stay different.
constexpr std::string_view kPausePanel2 = "PausePanel2";
constexpr std::string_view kContinueButton = "ContinueButton";
constexpr std::string_view kHomeButton = "HomeButton";
constexpr std::string_view kReplayButton = "ReplayButton";
constexpr std::string_view kRateButton = "RateButton";
constexpr std::string_view kRateYesButton = "RateYes";
constexpr std::string_view kRateNoButton = "RateNo";
constexpr std::string_view kRewardPanel = "RewardPanel";
constexpr std::string_view kGoldIcon = "GoldIcon";
constexpr std::string_view kGoldTotal = "GoldTotal";
constexpr std::string_view kGoldGain = "GoldGain";
constexpr std::string_view kLevelText = "LevelText";
constexpr std::string_view kExpGain = "ExpGain";
constexpr std::string_view kLevelBarBack = "LevelBarBack";
constexpr std::string_view kLevelBar = "LevelBar";
constexpr std::string_view kLevelUpBanner = "LevelUpBanner";
constexpr std::string_view kLevelUpCaption = "LevelUpCaption";
constexpr std::string_view kLevelUpNumber = "LevelUpNumber";
constexpr std::string_view kWifiWarning = "NoConnectionWarning";
constexpr std::string_view kReady = "Ready";
constexpr std::string_view kGo = "Go";
constexpr std::string_view kTitle = "Title";

// Labels.
constexpr std::string_view kPauseLabel = "II";
constexpr std::string_view kContinueLabel = "Continue";
constexpr std::string_view kHomeLabel = "Menu";
constexpr std::string_view kReplayLabel = "Replay";
constexpr std::string_view kRateQuestion = "Enjoying the fights? Rate the game!";
constexpr std::string_view kRateYesLabel = "Rate";
constexpr std::string_view kRateNoLabel = "No thanks";
constexpr std::string_view kPausedTitle = "PAUSED";
constexpr std::string_view kLevelUpTitle = "LEVEL UP!";
constexpr std::string_view kLevelUpCaptionText = "New level";
constexpr std::string_view kWifiWarningText = "No internet connection: this fight pays no reward";
constexpr std::string_view kReadyText = "READY?";
constexpr std::string_view kGoText = "GO!";

// Font sizes, canvas units. An outline copy is drawn behind its text, this much larger.
constexpr float kButtonFont = 34.0f;
constexpr float kTitleFont = 56.0f;
constexpr float kPanelFont = 40.0f;
constexpr float kSmallFont = 26.0f;
constexpr float kPopUpFont = 40.0f;
// A factor, not a width: a 40 unit text gets a 43.2 unit copy, a 56 unit title one of 60.48.
constexpr float kOutlineGrowth = 1.08f;

// Colours.
constexpr platform::Color kButtonColor{0.16f, 0.45f, 0.86f, 1.0f};
constexpr platform::Color kSecondaryButtonColor{0.45f, 0.45f, 0.5f, 1.0f};
constexpr platform::Color kPanelColor{0.1f, 0.1f, 0.14f, 0.85f};
// Black at alpha 0.55 lets 45% of the picture behind it through.
constexpr platform::Color kDimColor{0.0f, 0.0f, 0.0f, 0.55f};
// Alpha 1 hides the fight completely; a lower value would leave it visible at full cover.
constexpr platform::Color kTransitionColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr platform::Color kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kOutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
constexpr platform::Color kGoldColor{1.0f, 0.82f, 0.2f, 1.0f};
constexpr platform::Color kExpColor{0.45f, 0.9f, 1.0f, 1.0f};
constexpr platform::Color kBarBackColor{0.25f, 0.25f, 0.3f, 1.0f};
constexpr platform::Color kBarFillColor{0.3f, 0.85f, 0.35f, 1.0f};
constexpr platform::Color kWarningColor{0.55f, 0.1f, 0.1f, 0.9f};
constexpr platform::Color kPopUpColor{1.0f, 0.85f, 0.2f, 1.0f};

// Generated sounds.
constexpr std::string_view kCoinClip = "coin";
constexpr std::string_view kLevelUpClip = "levelUp";
constexpr std::string_view kKoClip = "KO";
constexpr std::string_view kReadyClip = "ready";
// Samples per second. The highest note of the interface sounds, 1319 Hz, still gets about 16
// samples a wave.
constexpr int kClipSampleRate = 22050;

}  // namespace scenes::fight_hud::settings
