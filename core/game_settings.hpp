#pragma once
// The fight core's contract names: tags, scene numbers and the scene-object names others find,
// persisted keys, delayed-call names, and the few counts and texts that several files share. Log
// lines and names a single file uses stay in that file.
#include <string_view>

namespace core::settings {

// Tags on body parts, weapon parts and ground.
constexpr std::string_view kTagSmallMember = "SmallMember";  // hands, feet (damage factor 0.66)
constexpr std::string_view kTagMember = "Member";            // torso, arms, legs (0.5)
constexpr std::string_view kTagHead = "Head";                // head (0.83)
constexpr std::string_view kTagWeaponPart = "WeaponPart";    // a contact with it is a weapon clash
constexpr std::string_view kTagGround = "Ground";            // solid ground: a long foot lift
constexpr std::string_view kTagGround2 = "Ground2";          // a short strong lift
constexpr std::string_view kTagSolid2 = "Solid2";            // further solid surface, like the ground
constexpr std::string_view kTagLavaGround = "LavaGround";    // on the ground layer, counts as lava

// Scene numbers.
constexpr int kMenuSceneNumber = 0;
constexpr int kFightSceneNumber = 1;
constexpr int kEditorSceneNumber = 2;

// Scene objects found by name.
constexpr std::string_view kGameManagerObject = "GameManager";
constexpr std::string_view kCameraObject = "Main Camera";    // its sound source plays hits and clashes
constexpr std::string_view kSoundObject = "SoundObject";     // the shared sound source
constexpr std::string_view kSkyLineObject = "SkyLine";

// Names of methods run by delayed calls.
constexpr std::string_view kInvokeInitLayer = "InitLayer";          // body-part contacts: record the team layer
constexpr std::string_view kInvokeAdaptLayer = "AdaptLayer";        // projectiles: move to the powered layer

// ---- Settings and profile store (GameManager): preference keys (P), save-game keys (S).
constexpr std::string_view kKeyParam = "Param";                          // P int: the four rule bits
constexpr std::string_view kKeyDamageMult = "damageMult";                // P float
constexpr std::string_view kKeyJumpTime = "jumpTime";                    // P float, physics steps
constexpr std::string_view kKeyJumpForce = "jumpForce";                  // P float
constexpr std::string_view kKeyVolumeMusic = "VolumeMusic";              // P float
constexpr std::string_view kKeyVolumeSoundEffect = "VolumeSoundEffect";  // P float
constexpr std::string_view kKeyColor[4] = {"color1", "color2", "color3", "color4"};              // P string
constexpr std::string_view kKeyWeapon[4] = {"weapon1", "weapon2", "weapon3", "weapon4"};         // P int
constexpr std::string_view kKeyAccesorie[4] = {"Accesorie1", "Accesorie2", "Accesorie3", "Accesorie4"};  // P int
constexpr std::string_view kKeyOutline[4] = {"Outline1", "Outline2", "Outline3", "Outline4"};    // P int
constexpr std::string_view kKeyMode = "Mode";                            // P int
constexpr std::string_view kKeyTypePl = "TypePl";                        // S int[4]
constexpr std::string_view kKeyTeamPl = "TeamPl";                        // S int[4]
constexpr std::string_view kKeyCoins = "coins";                          // P int: gold
constexpr std::string_view kKeyExp = "exp";                              // P int: experience
constexpr std::string_view kKeyGamesCounter = "nombreParty";             // P int: games played
constexpr std::string_view kKeyUpdateMarker = "updateMarker";            // P int, only its presence counts
constexpr std::string_view kKeyConsentAsked = "gdprAsked";               // P int: 1 once answered
constexpr std::string_view kKeyConsentAnswer = "gdprAnswer";             // P int: 1 accept, 0 refuse
constexpr std::string_view kKeyVersusFightCounter = "matchCount";        // P int: fight scenes outside survival
constexpr std::string_view kKeyNoAds = "noAds";                          // P int, only its presence counts
constexpr std::string_view kKeyRated = "rated";                          // P int: 1 once rated
constexpr std::string_view kKeySurvivalBestScore = "bestScoreSurvival";  // P float
constexpr std::string_view kKeyWeaponUnlocks = "weaponUnlocks";          // S bool[], entry i: weapon i + 1
constexpr std::string_view kKeyAccessoryUnlocks = "accessoryUnlocks";    // S bool[]

// Default colour codes of slots 1 to 4, one character per body part (11 parts), in the slots'
// team colours: light blue, red, green, purple.
constexpr std::string_view kDefaultColor[4] = {"aaaaaaaaaaa", "22222222222", "77777777777", "BBBBBBBBBBB"};

// Ranges of the stored numbers that later code uses as indexes; a stored value outside falls back.
constexpr int kWeaponNumberMax = 45;     // forty-five weapon templates; 0 asks for a random one
constexpr int kAccessoryNumberMax = 45;  // accessory n shows template n - 1 and uses unlock flag n - 1,
                                         // and the unlock arrays are one per weapon template
constexpr int kOutlineMax = 2;           // 0 none, 1 black, 2 white
constexpr int kTeamMax = 3;              // teams 0 to 3
constexpr int kSlotCount = 4;

// ---- Consent gate and ads.
// The 22 system languages for which the player answers the consent panel before any ad.
constexpr std::string_view kEuropeanLanguages[22] = {
    "French",    "Italian",   "Greek",   "Dutch",     "Danish",     "Finnish",  "Bulgarian", "Catalan",
    "Estonian",  "German",    "Hungarian", "Latvian", "Lithuanian", "Polish",   "Portuguese", "Romanian",
    "Slovak",    "Slovenian", "Spanish", "Swedish",   "Serbo-Croatian", "Czech"};
constexpr std::string_view kConsentPanelObject = "ConsentPanel";  // hidden by DesactiveGdpr
constexpr std::string_view kAdCoverObject = "AdCover";            // hidden while an interstitial shows
constexpr std::string_view kMenuSceneName = "Menu";               // a rewarded ad pays no continue here
constexpr float kInterstitialTimeoutSeconds = 60.0f;  // real seconds: no hidden callback, the game resumes
constexpr int kConsentAccepted = 1;                   // the consent-answer entry of an acceptance
constexpr std::string_view kInvokeLoadInterstitial = "LoadInterstitial";
constexpr std::string_view kInvokeLoadRewardedAd = "LoadRewardedAd";

// Log lines that the ad service's tests look for.
constexpr std::string_view kLogAdsInitialised = "AdManager: ad service initialised";
constexpr std::string_view kLogAdLoadFailed = "AdManager: load failed, retrying in seconds: ";

// ---- Fight rewards panel (AfterGameUpgrade) and in-fight menu (inGameManag).
constexpr float kPanelSoundVolume = 0.7f;               // coin, level-up and ready sounds
constexpr int kFirstPlanOrder = 400;                    // drawing order of the panel's front renderers
constexpr int kSecondPlanOrder = 399;                   // and of those just behind them
constexpr std::string_view kInvokeTimeAff = "timeAff";
constexpr std::string_view kInvokeTimeAffExp = "timeAffExp";
constexpr std::string_view kInvokeSoundCoin = "soundCoin";
constexpr std::string_view kInvokeChangeLevel = "changeLevel";
constexpr std::string_view kInvokeActivateLevelUp = "activateLevelUp";
constexpr std::string_view kStorePageLink = "market://details?id=com.hingefight.game";  // the rating button's page
constexpr float kFightFixedStep = 0.02f;  // seconds per physics step (the menu sets it; the winner's camera halves it)

// ---- Human input (humCont) and the computer fighter (BotAi).
constexpr std::string_view kInvokeHumanInit = "Init";     // humCont: the stick choice, 0.02 s after it starts
constexpr std::string_view kInvokeBotScan = "bots";       // BotAi: the repeating scan
constexpr std::string_view kInvokeBotRelease = "ActiveAb";  // BotAi: letting the stick go
constexpr std::string_view kLogTerrainRayMissed = "BotAi: terrain ray found nothing below ";

// ---- Fighter hub (PlayerDirection), health bar (barre), living fighters (StickmanManag), camera.
constexpr std::string_view kInvokeTimeRetriveGoDown = "TimeRetriveGoDown";  // PlayerDirection: a dive may come again
constexpr std::string_view kInvokeCalcMaxHP = "calcMaxHP";                  // barre: full health read once
constexpr std::string_view kInvokeMinTimeFunc = "MinTimeFunc";              // StickmanManag: the fight lasted long enough
constexpr std::string_view kInvokeLevelCalc = "LevelCalc";                  // StickmanManag: the level bar after a gain
constexpr std::string_view kInvokeInitCam = "initCam";                      // cameraDualJoystick: the view choice

// ---- Status effects, jump and energy shield, body recovery.
constexpr std::string_view kInvokeRemoveStun = "RemoveStun";            // CharHP and TournateState: a stun ends
constexpr std::string_view kInvokeDeathStep1 = "DeathStep1";            // CharHP: a dead fighter's colliders go
constexpr std::string_view kInvokeDeathStep2 = "DeathStep2";            // CharHP: then its bodies and drawing
constexpr std::string_view kInvokeParalyseReverse = "ParalyseReverse";  // CharHP: a paralysis ends
constexpr std::string_view kInvokeBiggerReverse = "BiggerReverse";      // CharHP: a giant state ends
constexpr std::string_view kInvokeJumpStop = "JumpStop";                // PlayerAbility: 0.1 s after a jump

}  // namespace core::settings
