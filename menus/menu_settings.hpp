#pragma once
// The menu's fixed texts and numbers: delayed-call names, the texts other code looks up, the
// delays of the start-up and of the two guards, and the tables of the slot dropdowns, the team
// colours and the weapon label sizes.
#include <array>
#include <cstddef>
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

// ---- Rules panel: the object names of the four toggle hit areas, the row captions, the state
// words and the multiplier's prefix.
inline constexpr std::string_view kToggleInstantKo = "ToggleInstantKo";
inline constexpr std::string_view kToggleGravity = "ToggleGravity";
inline constexpr std::string_view kToggleShield = "ToggleShield";
inline constexpr std::string_view kToggleBulletWall = "ToggleBulletWall";
inline constexpr std::string_view kCaptionGravity = "GRAVITY";
inline constexpr std::string_view kCaptionInstantKo = "INSTANT KO";
inline constexpr std::string_view kCaptionShield = "ENERGY SHIELD";
inline constexpr std::string_view kCaptionBulletWall = "BULLETS HIT WALLS";
inline constexpr std::string_view kWordOn = "ON";
inline constexpr std::string_view kWordOff = "OFF";
inline constexpr std::string_view kDamagePrefix = "x";
inline constexpr float kGravityClickVolume = 0.1f;  // the gravity toggle clicks only from this effects volume
// The defaults button's rules.
inline constexpr float kDefaultJumpForce = 175.0f;
inline constexpr float kDefaultJumpTime = 30.0f;
inline constexpr float kDefaultDamageMult = 1.0f;

// ---- Consent answers: the stored entries are the fight core's keys (core/game_settings.hpp).
inline constexpr int kConsentAsked = 1;
inline constexpr int kConsentAccept = 1;
inline constexpr int kConsentRefuse = 0;
inline constexpr float kAfterConsentDelay = 0.1f;
inline constexpr std::string_view kInvokeAfterConsent = "showGold";  // the gold shown again after an answer
inline constexpr float kConsentPopupFullSize = 67.2f;  // the consent window's full scale

// ---- Links, opened through the link service only.
inline constexpr std::string_view kPrivacyPolicyLink = "https://hingefight.example/privacy";
inline constexpr std::string_view kTermsLink = "https://hingefight.example/terms";
inline constexpr std::string_view kYoutubeLink = "https://www.youtube.com/@hingefight";
inline constexpr std::string_view kInstagramLink = "https://www.instagram.com/hingefight";
inline constexpr std::string_view kTwitterLink = "https://twitter.com/hingefight";

// ---- Update check. The version address is a setting: the environment variable replaces the
// built-in address; the built-in one is the placeholder until a version file is published, and a
// placeholder address is refused by the HTTP client at once, without a connection.
inline constexpr std::string_view kVersionPlaceholder = "version-address-not-set";
inline constexpr std::string_view kVersionUrlDefault = kVersionPlaceholder;
inline constexpr std::string_view kVersionUrlVariable = "HF_VERSION_URL";
inline constexpr std::size_t kLoggedBodyMax = 64;  // bytes of a received version text written to the log
inline constexpr std::string_view kLogCurrentVersion = "update check: app version ";
inline constexpr std::string_view kLogRemoteVersion = "update check: received ";

// ---- Pop-ups and panels, seconds (sizes and positions are the scene's, see the scene settings).
inline constexpr float kPopupShowSeconds = 0.62f;  // ease-out cubic
inline constexpr float kPopupHideSeconds = 0.88f;  // ease-in cubic, then the backdrop goes
inline constexpr float kQuitWindowSeconds = 0.62f; // ease-out circular
inline constexpr float kPanelSlideSeconds = 0.16f;
inline constexpr float kButtonSwapDelay = 0.05f;
inline constexpr float kButtonPopSeconds = 0.33f;  // ease-out back
inline constexpr float kButtonPopFirst = 0.2f;     // the audio button; each next one 0.1 s later
inline constexpr float kButtonPopStep = 0.1f;
inline constexpr float kConsentShrinkSeconds = 0.1f;
inline constexpr float kMusicFadeRate = 0.9f;      // the menu music fades in over 1 / 0.9 s

// ---- Volume bars: the music bar covers 0 to 0.2, the effects bar 0 to 0.25.
inline constexpr float kMusicBarScale = 5.0f;
inline constexpr float kEffectsBarScale = 0.25f;

// ---- Log lines.
inline constexpr std::string_view kLogNoEditorScene = "menu: no map editor in this build";
inline constexpr std::string_view kLogPrivacyButton = "menu: consent question asked again";
inline constexpr std::string_view kLogAudioClosed = "menu: audio settings closed";
inline constexpr std::string_view kLogNoAds = "menu: ads switched off for good";
inline constexpr std::string_view kLogDamageSlider = "rules: damage slider ";
inline constexpr std::string_view kLogJumpTime = "rules: jump time bar, steps ";


// ---- Touch objects of the set-up page, found by the name of the collider's object.
namespace touch {
inline constexpr std::string_view kWeaponRight = "Weapon2Button";
inline constexpr std::string_view kColorRight = "Color2Button";
inline constexpr std::string_view kSkinRight = "Skin2Button";
inline constexpr std::string_view kWeaponLeft = "Weapon1Button";
inline constexpr std::string_view kColorLeft = "Color1Button";
inline constexpr std::string_view kSkinLeft = "Skin1Button";
inline constexpr std::string_view kPartRight = "Part2Button";
inline constexpr std::string_view kPartLeft = "Part1Button";
inline constexpr std::string_view kHealthOn = "HealthToggleOn";    // the toggle while health bars are on
inline constexpr std::string_view kHealthOff = "HealthToggleOff";  // and while they are off
inline constexpr std::string_view kVideoLink = "VideoLink";
inline constexpr std::string_view kMicroblogLink = "MicroblogLink";
inline constexpr std::string_view kPhotoLink = "PhotoLink";
inline constexpr std::string_view kOutlineLeft = "outlineBleu";
inline constexpr std::string_view kOutlineRight = "outlineRouge";
inline constexpr std::string_view kRandSame = "RandSameTouch";
inline constexpr std::string_view kLeftUser = "LeftUserTouch";
inline constexpr std::string_view kFourthLink = "ClipLink";
}  // namespace touch
inline constexpr std::string_view kFourthLinkAddress = "https://www.tiktok.com/@hingefight";
// A dropdown with more children than this shows its option list.
inline constexpr int kClosedDropdownChildren = 3;

// ---- Picker lists: tags, holder and figure names, the close item.
inline constexpr std::string_view kTagListItem = "ListItem";
inline constexpr std::string_view kTagFigurePart = "FigurePart";
inline constexpr std::string_view kTagWeaponEntryRight = "WeaponEntryDroite";
inline constexpr std::string_view kTagWeaponEntryLeft = "WeaponEntryGauche";
inline constexpr std::string_view kTagSkinEntryRight = "SkinEntryDroite";
inline constexpr std::string_view kTagSkinEntryLeft = "SkinEntryGauche";
inline constexpr std::string_view kHolderRight = "tabDroite";
inline constexpr std::string_view kHolderLeft = "tabGauche";
inline constexpr std::string_view kFigureRight = "PreviewDroite";
inline constexpr std::string_view kFigureLeft = "PreviewGauche";
inline constexpr std::string_view kCloseItem = "CloseItem";
inline constexpr std::size_t kEntryListFull = 30;  // entry lists are looked up again while shorter
inline constexpr float kTapDistanceSq = 0.2f;      // a list item or left part moved less than this is tapped
inline constexpr float kRightPaintDistanceSq = 0.1f;  // the right preview's brush is stricter
inline constexpr float kPickPause = 0.2f;          // the menu's own touches wait this long after a pick
inline constexpr float kCoinVolume = 0.4f;
inline constexpr int kListResetFrames = 5;         // frames a list is held at its start position when shown
inline constexpr std::string_view kInvokeInst = "inst";
inline constexpr float kInstDelay = 0.2f;
inline constexpr platform::Color kSameColor{0.4f, 0.7f, 1.0f, 1.0f};  // items that show a picture

// ---- Previews.
inline constexpr float kWeaponCopyShrink = 20.0f;     // a list picture is this much larger than on a preview
inline constexpr float kAccessoryCopyShrink = 65.0f;
inline constexpr std::string_view kLogUnplacedWeapon = "menu preview: no placement for weapon ";
inline constexpr float kPreviewPull = 1.05f;          // a preview out of its box moves back by this per frame
inline constexpr float kPreviewBoxWidthShare = 6.5f;  // the box: screen width / 6.5 by screen height / 3
inline constexpr float kPreviewBoxHeightShare = 3.0f;

// ---- Shop: lock icons, scroll keeping, the purchase record, developer keys.
inline constexpr platform::Vec3 kLockIconPosition{0.0f, -22.87f, 0.0f};
inline constexpr platform::Vec3 kLockIconScale{30.0f, 30.0f, 1.0f};
inline constexpr int kLockIconOrder = 10;
inline constexpr int kScrollKeepEvents = 5;
// A purchase in progress, written together with the lowered coins (see Unlockables): the kind
// (1 weapon, 2 accessory) and the flag index.
inline constexpr std::string_view kKeyPurchaseKind = "purchaseKind";
inline constexpr std::string_view kKeyPurchaseIndex = "purchaseIndex";
inline constexpr int kPurchaseWeapon = 1;
inline constexpr int kPurchaseSkin = 2;
inline constexpr std::string_view kDevKeySaveWeapons = "F9";
inline constexpr std::string_view kDevKeyDeleteUnlocks = "F10";  // debug builds only
inline constexpr std::string_view kLogDevSaveWeapons = "menu: developer key, weapon unlocks written";
inline constexpr std::string_view kLogDevDeleteUnlocks = "menu: developer key, unlock flags deleted";
inline constexpr std::string_view kLogPurchaseFinished = "menu: an interrupted purchase was completed, flag ";

}  // namespace menus::settings
