#pragma once
// AdManager: the persistent ad service of the game, on top of the ads SDK (platform/ads). It starts
// the SDK once, after the consent gate (GameManager::activateAd), keeps one interstitial and one
// rewarded ad loaded, and retries failed loads after 2, 4, 8, 16, 32, then 64 s. The two kinds share
// one retry counter, so a success of either resets the back-off of both.
//
// While an interstitial shows the game stands still and is silent: time scale 0 and the global
// mute. Both come back with the hidden callback, and also when the ad fails after it was
// displayed or when no hidden callback has come after kInterstitialTimeoutSeconds of real time:
// a lost callback must not leave the game frozen and silent.
//
// The player's consent answer (consent-answer entry) goes to the ads SDK, which shows only
// non-personalised ads after a refusal; a later answer updates it without a second start.
//
// AdsShowGame (fight scene) decides at the start of the scene whether an interstitial is asked:
// every sixth fight scene outside survival, and one survival start in two.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
class World;
}  // namespace platform
namespace platform::ads {
class AdService;
enum class Consent;
}  // namespace platform::ads

namespace core {

class GameManager;

class AdManager : public platform::Component {
 public:
  static platform::Ref<AdManager> Instance;  // the single live service

  // The consent-answer entry as the SDK takes it: absent NotAsked, 1 Granted, any other Refused.
  static platform::ads::Consent storedConsent();

  platform::Ref<platform::SceneObject> GameState;  // a scene reference without behaviour
  std::string adUnitInterstitial;  // ad unit ids, from the ads settings
  std::string adUnitRewarded;
  std::string adUnitThird;         // kept, used by nothing
  bool InitMobilAd = false;        // the SDK was started
  int retryAttempt = 0;            // failed loads in a row, both kinds together

  AdManager();

  void InitAd();                 // starts the SDK once
  void ShowVideo();              // an interstitial, if one is ready and the no-ads flag is absent
  void ShowRewardVideo();        // a rewarded ad, if one is ready
  void LoadInterstitial();       // asks for the next interstitial
  void LoadRewardedAd();         // asks for the next rewarded ad

  // Seconds before the next load after `failures` failed loads in a row: 2^min(6, failures).
  static float retryDelay(int failures);

  // The survival continue that a paid rewarded ad grants (every survival run manager gets
  // RewardDisplay, every active block spawner `active`). The survival run installs it.
  static std::function<void(platform::World&)> grantSurvivalContinue;

  void onStart() override;
  void onFrame() override;  // the interstitial's timeout, on real time (the game clock is stopped)

 private:
  platform::ads::AdService* service();  // the world's ad service, added when missing
  void onInitialised();
  void onLoadFailed(void (AdManager::*reload)(), std::string_view invokeName);
  void onInterstitialDisplayed();
  void onInterstitialHidden();
  void onInterstitialDisplayFailed();
  void restoreGame();  // ends the still, silent game if this service started it
  void onRewardReceived();
  void setGameSilent(bool silent);

  bool gameSilenced_ = false;         // an interstitial has stopped and muted the game
  int64_t silencedAtMicros_ = 0;      // real time when it did
};

// Asks for an interstitial when the fight scene starts (see the file comment).
class AdsShowGame : public platform::Component {
 public:
  int chanceAds = 0;  // 1: ask for an interstitial at the start (a scene value; drawn in survival)
  platform::Ref<platform::SceneObject> Manager;  // the store's object, found by name
  platform::Ref<GameManager> gameManager;       // the store on it
  int match = 0;                                 // run-time; the versus fight counter
  platform::Ref<platform::SceneObject> transi;   // the scene-transition overlay, hidden for the ad

  void onStart() override;
};

// A scene value without behaviour.
class AdBanner : public platform::Component {
 public:
  int chanceAds = 0;
};

}  // namespace core
