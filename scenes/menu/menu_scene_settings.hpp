/*
 * Holds the constants that the menu's builders share: object names, the reference screen, colours,
 * the mode cards and the labels. There is no state and nothing runs; the values are compile-time
 * constants, and the texts are views of string literals, so they stay valid for the whole run.
 * Many of the arrays belong together by position, so an entry moved in one has to move in its
 * partners. Sizes and positions are in canvas units unless a comment says metres.
 */
#pragma once
// Fixed texts and the authored look of the menu scene: object names that tests and later panels
// look up, the layout on a 1280 x 720 reference screen, the palette and the labels.
#include <array>
#include <string_view>

#include "platform/runtime/math.hpp"

namespace scenes::menu::settings {

// Registered together with the name below as the scene's identity, so a load by either has to use
// these values.
inline constexpr int kSceneNumber = 0;
inline constexpr std::string_view kSceneName = "Menu";

// ---- Objects found by name.
inline constexpr std::string_view kMenuManagerObject = "MenuManager";
// Names are matched as exact strings, letter case included. A changed spelling breaks a lookup
// that has its own copy of the text, with no error at compile time.
inline constexpr std::string_view kMenuSelectObject = "MenuSelect";
inline constexpr std::string_view kAdManagerObject = "AdManager";
inline constexpr std::string_view kMenuCanvas = "MenuCanvas";
// A canvas apart from the menu's, so the covers can have a sort order of their own.
inline constexpr std::string_view kCoverCanvas = "CoverCanvas";
inline constexpr std::string_view kMainPage = "MainPage";
// Same order as kModeCards below: the first name goes with VERSUS, the fifth with SURVIVAL and the
// last with LEVELS.
inline constexpr std::string_view kModeButtonNames[6] = {"Player1Button", "Player2Button", "Player3Button",
                                                         "Player4Button", "SurvivalButton", "AnimeButton"};
inline constexpr std::string_view kEditorButton = "EditorButton";
// Same order as kLockTexts: "LockLevel10" at index 1 goes with "LEVEL 10".
inline constexpr std::string_view kLocksNames[3] = {"LockLevel5", "LockLevel10", "LockEditor"};
inline constexpr std::string_view kStartButton = "GoButton";
inline constexpr std::string_view kHomeButton = "HomeButton";
inline constexpr std::string_view kRulesButton = "ParameterButton";
inline constexpr std::string_view kMapPlusButton = "MapPlus";
inline constexpr std::string_view kMapMinusButton = "MapMinus";
inline constexpr std::string_view kMapSelection = "MapModeSelection";
inline constexpr std::string_view kMapSelection2 = "MapModeSelection_2";
inline constexpr std::string_view kMapPreviewBox = "MapPreview";
inline constexpr std::string_view kPageSwitchButton = "SwitckStick";
inline constexpr std::string_view kLeftDropdown = "DropDownGauche";
inline constexpr std::string_view kRightDropdown = "DropDownDroite";
// In this pair and the two below, index 0 is the left side and index 1 the right, as in
// kSlotTitles.
inline constexpr std::string_view kTeamButtonNames[2] = {"TeamGauche", "TeamDroite"};
inline constexpr std::string_view kFighterPanels[2] = {"PLayer1Selection", "PLayer2Selection"};
inline constexpr std::string_view kOutlineObjects[2] = {"outlineBleu", "outlineRouge"};
inline constexpr std::string_view kTransitionScene = "TransitionScene";
inline constexpr std::string_view kBlackCube = "blackCubeImage";
inline constexpr std::string_view kGoTransition = "goTranzImage";
inline constexpr std::string_view kTransition = "Transition";
// Name of the full-screen root of the consent question. It matches the MenuManager field that
// holds the root, as `goTranzImage`, `ParamPanel` and `QuitWindow` do for theirs.
inline constexpr std::string_view kConsentPanel = "gdprAff";
inline constexpr std::string_view kOptionsPanel = "OptionPannel";
inline constexpr std::string_view kHealthToggle = "CoeurBouton";
inline constexpr std::string_view kRandSameToggle = "RandSameButton";
inline constexpr std::string_view kLeftUserToggle = "LeftUserButton";
inline constexpr std::string_view kGoldText = "Gold";
inline constexpr std::string_view kLevelText = "Level";
inline constexpr std::string_view kLevelBar = "LevelBar";
inline constexpr std::string_view kRulesPanel = "ParamPanel";
// Given to the holder of the button. The component that takes the press sits on the face below the
// holder, so a search by this name finds the holder first.
inline constexpr std::string_view kRulesReturn = "ReturnPar";
inline constexpr std::string_view kRulesDefaults = "DefaultsButton";
// The rules panel also builds names from the three bar names by adding "Caption" and "Value", as
// in "DamMultbarValue". Renaming a bar renames those two objects as well.
inline constexpr std::string_view kDamageBar = "DamMultbar";
inline constexpr std::string_view kJumpTimeBar = "JumpTimebar";
inline constexpr std::string_view kJumpForceBar = "JumpForcebar";
// Names the object that grows. The drawn window lies two levels below it, under "Content", and is
// called "Window".
inline constexpr std::string_view kConsentWindow = "gdprMenu";
inline constexpr std::string_view kConsentBackdrop = "gdprBackImage";
inline constexpr std::string_view kConsentSecurity = "gdprSecurity";
inline constexpr std::string_view kAcceptButton = "AcceptButton";
inline constexpr std::string_view kRefuseButton = "RefuseButton";
inline constexpr std::string_view kPrivacyLinkButton = "PrivacyPolicyButton";
inline constexpr std::string_view kTermsLinkButton = "TermsButton";
// The carrier of the update check, which is an object apart from the pop-up named below.
inline constexpr std::string_view kUpdateCarrier = "checkUpdateAndroid";
inline constexpr std::string_view kUpdatePopup = "newVersionAvailable";
inline constexpr std::string_view kUpdateButton = "UpdateButton";
inline constexpr std::string_view kUpdateLater = "UpdateLaterButton";
// The full-screen root of the quit question; kQuitMenu is the window inside it.
inline constexpr std::string_view kQuitWindow = "QuitWindow";
inline constexpr std::string_view kQuitMenu = "quitMenu";
inline constexpr std::string_view kQuitYes = "QuitYesButton";
inline constexpr std::string_view kQuitNo = "QuitNoButton";
// The blocker of each window is named after it, as in "youtubePopupSecurity". The root above the
// window is named from the title, "YOUTUBEPopup", which differs from "youtubePopup" only in case,
// so a lookup has to keep the case exact.
inline constexpr std::string_view kSocialWindows[3] = {"youtubePopup", "instaPopup", "tweeterPopup"};
inline constexpr std::string_view kSocialBackdrops[3] = {"youtubeBackImage", "instaBackImage", "tweeterBackImage"};
inline constexpr std::string_view kSocialOpen[3] = {"YoutubeOpen", "InstaOpen", "TwitterOpen"};
inline constexpr std::string_view kSocialClose[3] = {"YoutubeClose", "InstaClose", "TwitterClose"};
inline constexpr std::string_view kSettingsPanel = "settingsPanel";
inline constexpr std::string_view kSettingsButton = "settingsButton";
inline constexpr std::string_view kSettingsClose = "croixButton";
// Openers in the settings panel have names of their own: "youtubeButton" here is not
// "YoutubeOpen", the button inside the pop-up.
inline constexpr std::string_view kSettingsButtons[6] = {"audioButton", "youtubeButton", "instagramButton",
                                                         "twitterButton", "gdprButton", "exitButton"};
inline constexpr std::string_view kOptionButtons[2] = {"OptionClose", "OptionOpen"};
inline constexpr std::string_view kOptionAudio = "OptionAudio";
inline constexpr std::string_view kOptionPrivacy = "OptionPrivacy";
inline constexpr std::string_view kOptionNoAds = "OptionNoAds";
inline constexpr std::string_view kOptionQuit = "OptionQuit";
inline constexpr std::string_view kAudioPanel = "ParamMusic";
inline constexpr std::string_view kAudioClose = "AudioClose";
inline constexpr std::string_view kMusicBar = "musicBar";
inline constexpr std::string_view kEffectsBar = "seBar";

// ---- Screen and camera.
inline constexpr float kReferenceWidth = 1280.0f;
// With the width this gives a 16:9 screen. The height also fixes the scale between canvas and
// world, see kPixelsPerMetre.
inline constexpr float kReferenceHeight = 720.0f;
// Halfway between matching the width and matching the height, so a screen of another shape shares
// the difference between the two.
inline constexpr float kMatchWidthOrHeight = 0.5f;
// Used for the camera and for the gradients, so the backdrop keeps filling the view when this
// changes.
inline constexpr float kCameraSize = 5.0f;          // half the view height, metres
// Follows from 720 / (2 * 5) and is not computed, so it has to be changed by hand with
// kReferenceHeight or kCameraSize. As an example, a mode card 330 units wide covers 330 / 72 =
// 4.58 m; with a stale value, world shapes and canvas labels drift apart.
inline constexpr float kPixelsPerMetre = 72.0f;     // 720 px over 10 m: canvas units to world
inline constexpr float kLogoScale = 0.52f;
// Equals 1.75 * 72 = 126 canvas units above the centre of the screen.
inline constexpr platform::Vec2 kLogoCentre{0.0f, 1.75f};  // metres

// ---- Fade and transition pictures.
inline constexpr float kCoverSpeed = 0.05f;     // the menu clears in 20 steps (0.4 s)
// The highest alpha the flash is given, so the page stays visible through the white.
inline constexpr float kFlashAlpha = 0.35f;     // the mode change's flash
inline constexpr float kFlashSeconds = 0.35f;
// The radius of 800 is larger than the 734 units from the centre of a 1280 x 720 screen to its
// corner, so at scale 1 the disc covers that screen completely. A diameter below about 1469 would
// leave the corners open.
inline constexpr float kGoCircle = 1600.0f;     // the start button's growing disc, canvas units

// ---- Palette.
inline constexpr platform::Color kSkyTop{0.05f, 0.07f, 0.16f, 1.0f};
inline constexpr platform::Color kSkyBottom{0.15f, 0.21f, 0.42f, 1.0f};
inline constexpr platform::Color kSetupTop{0.05f, 0.1f, 0.16f, 1.0f};
inline constexpr platform::Color kSetupBottom{0.1f, 0.27f, 0.34f, 1.0f};
inline constexpr platform::Color kFloorColor{0.09f, 0.1f, 0.18f, 1.0f};
// Partly see-through, so the backdrop shows behind it; kCardColor below is opaque.
inline constexpr platform::Color kPanelColor{0.08f, 0.1f, 0.18f, 0.86f};
inline constexpr platform::Color kCardColor{0.12f, 0.15f, 0.26f, 1.0f};
inline constexpr platform::Color kCardRim{0.3f, 0.38f, 0.6f, 1.0f};
inline constexpr platform::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kSubText{0.78f, 0.82f, 0.92f, 1.0f};
inline constexpr platform::Color kShadow{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr platform::Color kStartColor{1.0f, 0.52f, 0.1f, 1.0f};
inline constexpr platform::Color kNeutralButton{0.22f, 0.27f, 0.42f, 1.0f};
inline constexpr platform::Color kGold{1.0f, 0.8f, 0.15f, 1.0f};
inline constexpr platform::Color kGoldDark{0.75f, 0.5f, 0.05f, 1.0f};
inline constexpr platform::Color kBarTrack{0.05f, 0.06f, 0.12f, 1.0f};
inline constexpr platform::Color kBarFill{0.3f, 0.85f, 1.0f, 1.0f};
inline constexpr platform::Color kLockShade{0.03f, 0.04f, 0.1f, 0.88f};
inline constexpr platform::Color kHeartOn{1.0f, 0.25f, 0.35f, 1.0f};
inline constexpr platform::Color kOptionOff{0.45f, 0.48f, 0.58f, 1.0f};
inline constexpr platform::Color kOptionOn{0.35f, 0.95f, 0.55f, 1.0f};
inline constexpr platform::Color kDropdownColor{0.92f, 0.94f, 1.0f, 1.0f};
inline constexpr platform::Color kDropdownText{0.08f, 0.1f, 0.2f, 1.0f};
inline constexpr platform::Color kFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kGoCircleColor{0.06f, 0.07f, 0.14f, 1.0f};
// Leaves 38 percent of the page's brightness behind a pop-up.
inline constexpr platform::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.62f};
inline constexpr platform::Color kWindowColor{0.1f, 0.13f, 0.24f, 0.98f};
// The colour of kWindowColor at full alpha. The 0.98 used there would let the set-up page's labels
// show faintly through the rules.
inline constexpr platform::Color kRulesBody{0.1f, 0.13f, 0.24f, 1.0f};
inline constexpr platform::Color kAcceptColor{0.2f, 0.66f, 0.3f, 1.0f};
inline constexpr platform::Color kRefuseColor{0.42f, 0.45f, 0.55f, 1.0f};
inline constexpr platform::Color kLinkColor{0.45f, 0.8f, 1.0f, 1.0f};
// The 2 PLAYERS card has the same numbers written out, as the SURVIVAL card has those of
// kAcceptColor. A change here does not reach the cards.
inline constexpr platform::Color kDangerColor{0.86f, 0.24f, 0.27f, 1.0f};
inline constexpr platform::Color kYoutubeColor{0.9f, 0.13f, 0.13f, 1.0f};
inline constexpr platform::Color kInstagramColor{0.78f, 0.22f, 0.6f, 1.0f};
inline constexpr platform::Color kTwitterColor{0.11f, 0.63f, 0.95f, 1.0f};
inline constexpr platform::Color kClipColor{0.15f, 0.15f, 0.18f, 1.0f};
inline constexpr platform::Color kSwitchOn{0.25f, 0.8f, 0.45f, 1.0f};
inline constexpr platform::Color kSwitchOff{0.3f, 0.33f, 0.44f, 1.0f};
// Used for the click blockers, which have to take presses without being seen. The alpha makes them
// invisible; it is the image itself that blocks.
inline constexpr platform::Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

// ---- Mode cards: title, subtitle, colour.
struct ModeCard {
  // Both texts are views, so they need strings that outlive the table, as literals do.
  std::string_view title;
  std::string_view subtitle;
  platform::Color color;
  platform::Vec2 position;  // canvas units from the centre
};
// Three columns at x = -360, 0 and 360 and two rows at y = -20 and -160, but the entries do not
// follow the grid: SURVIVAL, the fifth, stands at the top right, and LEVELS, the last, at the
// bottom left. The index means the mode, so move a card by its position and not by its place in
// the array.
inline constexpr std::array<ModeCard, 6> kModeCards = {{
    {"VERSUS", "You against the computer", {0.16f, 0.45f, 0.92f, 1.0f}, {-360.0f, -20.0f}},
    {"2 PLAYERS", "Two thumbs, one screen", {0.86f, 0.24f, 0.27f, 1.0f}, {0.0f, -20.0f}},
    {"3 PLAYERS", "Three fighters, free teams", {0.56f, 0.3f, 0.86f, 1.0f}, {0.0f, -160.0f}},
    {"4 PLAYERS", "Four fighters, free teams", {0.1f, 0.6f, 0.66f, 1.0f}, {360.0f, -160.0f}},
    {"SURVIVAL", "Waves that come back stronger", {0.2f, 0.66f, 0.3f, 1.0f}, {360.0f, -20.0f}},
    {"LEVELS", "Fights set up for you", {0.92f, 0.62f, 0.14f, 1.0f}, {-360.0f, -160.0f}},
}};
// Has to fit the grid above: the columns are 360 apart, which leaves 30 between cards, and the
// rows 140 apart, which leaves 22.
inline constexpr platform::Vec2 kModeCardSize{330.0f, 118.0f};
inline constexpr std::string_view kEditorLabel = "MAP EDITOR";
// The lower cards end at -160 - 59 = -219 and this button starts at -282 + 32 = -250, which leaves
// 31 between them. Its lower edge at -314 is 46 above the bottom of the reference screen.
inline constexpr platform::Vec2 kEditorButtonAt{0.0f, -282.0f};
inline constexpr platform::Vec2 kEditorButtonSize{330.0f, 64.0f};
// Same order as kLocksNames.
inline constexpr std::string_view kLockTexts[3] = {"LEVEL 5", "LEVEL 10", "LEVEL 0"};
inline constexpr std::string_view kLevelEightBadge = "VETERAN";

// ---- Set-up page labels.
inline constexpr std::string_view kStartLabel = "FIGHT!";
// The symbol is spelled out in UTF-8 bytes, so it does not depend on the encoding of the source
// file. A hex escape takes in every hex digit that follows it, so the space after it is needed
// where the next letter is A to F.
inline constexpr std::string_view kHomeLabel = "\xE2\x97\x80 MENU";   // "◀ MENU"
inline constexpr std::string_view kRulesLabel = "RULES";
inline constexpr std::string_view kMapTitle = "ARENA";
inline constexpr std::string_view kArrowLeft = "\xE2\x97\x80";   // ◀
inline constexpr std::string_view kArrowRight = "\xE2\x96\xB6";  // ▶
inline constexpr std::string_view kPageSwitchLabel = "P1 P2 \xE2\x87\x84 P3 P4";
// Index 0 is the left slot and index 1 the right.
inline constexpr std::string_view kSlotTitles[2] = {"LEFT FIGHTER", "RIGHT FIGHTER"};
inline constexpr std::string_view kAddPlayerLabel = "+ ADD";
inline constexpr std::string_view kHealthLabel = "HEALTH";
inline constexpr std::string_view kRandSameLabel = "SAME";
inline constexpr std::string_view kLeftUserLabel = "LEFT";
inline constexpr std::string_view kRandomMapTitle = "RANDOM";
// Ends in a space so that text joined to it stands apart.
inline constexpr std::string_view kMapPrefix = "ARENA ";
inline constexpr std::string_view kSurvivalMapNames[2] = {"SKY ISLANDS", "DEEP CAVES"};
inline constexpr std::string_view kPickerLabels[4] = {"COLOUR", "WEAPON", "HAT", "PARTS"};

}  // namespace scenes::menu::settings
