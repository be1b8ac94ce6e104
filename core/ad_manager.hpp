#pragma once
// AdManager: the persistent ad service of the game, on top of the ads SDK (platform/ads). It starts
// the SDK once, after the consent gate (GameManager::activateAd), keeps one interstitial and one
// rewarded ad loaded, and retries failed loads after 2, 4, 8, 16, 32, then 64 s. The two kinds share
// one retry counter, so a success of either resets the back-off of both.
//
// While an interstitial shows the game stands still and is silent: time scale 0 and the global
// mute, both restored only by the interstitial's hidden callback.
//
// AdsShowGame (fight scene) decides at the start of the scene whether an interstitial is asked:
// every sixth fight scene outside survival, and one survival start in two.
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
}

namespace core {

class GameManager;

class AdManager : public platform::Component {
 public:
  static platform::Ref<AdManager> Instance;  // the single live service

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

 private:
  platform::ads::AdService* service();  // the world's ad service, added when missing
  void onInitialised();
  void onLoadFailed(void (AdManager::*reload)(), std::string_view invokeName);
  void onInterstitialDisplayed();
  void onInterstitialHidden();
  void onRewardReceived();
  void setGameSilent(bool silent);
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
