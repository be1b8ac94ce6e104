/*
 * Connects the game to the ads SDK and stops the game while an interstitial is up. InitAd passes
 * the consent on and starts the SDK; its callback, onInitialised, registers the ad callbacks and
 * asks for the first loads, and from then on the end or failure of an ad asks for the next one.
 * gameSilenced_ ties the interstitial's paths together: the displayed callback sets it, and
 * restoreGame clears it for whichever of hidden, display failure or timeout comes first.
 * AdsShowGame runs at scene start and reaches the manager through Instance.
 */
#include "core/ads/ad_manager.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/ads/ad_config.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"

namespace core {

namespace {
constexpr std::string_view kLogInitAd = "AdManager: InitAd";
constexpr std::string_view kLogAdServiceAdded = "AdManager: no ad service in the world, adding one";
constexpr std::string_view kLogAdManagerCopy = "AdManager: an instance exists, removing this copy";
constexpr std::string_view kLogNoGameManager = "AdsShowGame: no GameManager found";
constexpr std::string_view kLogInterstitialTimeout = "AdManager: no end of the interstitial reported, game resumed";
constexpr int kInterstitialEveryNthFight = 6;  // versus fight scenes per interstitial
constexpr int kRetryExponentMax = 6;  // load retries wait 2^min(6, n) s
}  // namespace

namespace log = platform::log;
namespace ads = platform::ads;

platform::Ref<AdManager> AdManager::Instance;
std::function<void(platform::World&)> AdManager::grantSurvivalContinue;

AdManager::AdManager()
    : adUnitInterstitial(ads::interstitialUnit()), adUnitRewarded(ads::rewardedUnit()), adUnitThird(ads::thirdUnit()) {}

// The first manager to start claims Instance and is kept across scene loads. A copy that starts
// later destroys its whole scene object, not just this component.
void AdManager::onStart() {
  if (!Instance) {
    Instance = ref<AdManager>();
    world().keepAcrossLoads(&object());
  } else if (Instance.get() != this) {
    log::info(kLogAdManagerCopy);
    world().destroy(&object());
  }
}

// Callers use the result without a null check, so a world that lacks the service is given one
// here.
ads::AdService* AdManager::service() {
  if (auto* existing = world().system<ads::AdService>()) return existing;
  log::info(kLogAdServiceAdded);
  return world().addSystem(std::make_unique<ads::AdService>());
}

// One failure gives 2 s, three give 8 s, and six or more give 64 s. The clamp also keeps the shift
// count from being negative or too large.
float AdManager::retryDelay(int failures) {
  return static_cast<float>(1 << std::clamp(failures, 0, kRetryExponentMax));
}

ads::Consent AdManager::storedConsent() {
  platform::storage::PreferencesStore& prefs = GameManager::preferences();
  // An absent key has to be told apart first, since the default of 0 below would turn a player who
  // was never asked into a refusal.
  if (!prefs.hasKey(settings::kKeyConsentAnswer)) return ads::Consent::NotAsked;
  return prefs.getInt(settings::kKeyConsentAnswer, 0) == settings::kConsentAccepted ? ads::Consent::Granted
                                                                                      : ads::Consent::Refused;
}

void AdManager::InitAd() {
  log::info(kLogInitAd);
  const ads::Consent consent = storedConsent();
  if (InitMobilAd) {
    // A later answer of the panel: the SDK follows it, but starts only once.
    service()->setConsent(consent);
    return;
  }
  // The SDK holds these callbacks for the whole process; a destroyed AdManager must not be reached.
  platform::Ref<AdManager> self = ref<AdManager>();
  service()->initialize(ads::sdkKey(), consent, [self] {
    if (self) self->onInitialised();
  });
  // Set as soon as the start is requested, not when the SDK reports back, so a second call in
  // between only updates the consent.
  InitMobilAd = true;
}

void AdManager::onInitialised() {
  log::info(settings::kLogAdsInitialised);
  platform::Ref<AdManager> self = ref<AdManager>();
  ads::AdService* sdk = service();

  ads::AdCallbacks interstitial;
  interstitial.onLoaded = [self](const std::string&) {
    if (self) self->retryAttempt = 0;
  };
  interstitial.onLoadFailed = [self](const std::string&, const std::string&) {
    if (self) self->onLoadFailed(&AdManager::LoadInterstitial, settings::kInvokeLoadInterstitial);
  };
  interstitial.onDisplayed = [self](const std::string&) {
    if (self) self->onInterstitialDisplayed();
  };
  interstitial.onHidden = [self](const std::string&) {
    if (self) self->onInterstitialHidden();
  };
  interstitial.onDisplayFailed = [self](const std::string&, const std::string&) {
    if (self) self->onInterstitialDisplayFailed();
  };
  // Registered before the first load is requested, so that its result finds the callbacks in
  // place.
  sdk->setInterstitialCallbacks(std::move(interstitial));
  LoadInterstitial();

  ads::AdCallbacks rewarded;
  rewarded.onLoaded = [self](const std::string&) {
    if (self) self->retryAttempt = 0;
  };
  rewarded.onLoadFailed = [self](const std::string&, const std::string&) {
    if (self) self->onLoadFailed(&AdManager::LoadRewardedAd, settings::kInvokeLoadRewardedAd);
  };
  // Closing the ad loads the next one whether or not a reward was earned; the reward arrives
  // through its own callback.
  rewarded.onHidden = [self](const std::string&) {
    if (self) self->LoadRewardedAd();
  };
  rewarded.onDisplayFailed = [self](const std::string&, const std::string&) {
    if (self) self->LoadRewardedAd();
  };
  rewarded.onRewardReceived = [self](const std::string&) {
    if (self) self->onRewardReceived();
  };
  sdk->setRewardedCallbacks(std::move(rewarded));
  LoadRewardedAd();
}

void AdManager::LoadInterstitial() { service()->loadInterstitial(adUnitInterstitial); }

void AdManager::LoadRewardedAd() { service()->loadRewarded(adUnitRewarded); }

// The counter goes up before the delay is computed, so the first failure waits 2 s, not 1.
void AdManager::onLoadFailed(void (AdManager::*reload)(), std::string_view invokeName) {
  ++retryAttempt;
  float delay = retryDelay(retryAttempt);
  log::info(settings::kLogAdLoadFailed, delay);
  invoke(invokeName, delay, reload);
}

// The no-ads entry stops interstitials only; ShowRewardVideo does not look at it. When no ad is
// ready the call does nothing.
void AdManager::ShowVideo() {
  if (GameManager::preferences().hasKey(settings::kKeyNoAds)) return;
  ads::AdService* sdk = service();
  if (sdk->isInterstitialReady(adUnitInterstitial)) sdk->showInterstitial(adUnitInterstitial);
}

void AdManager::ShowRewardVideo() {
  ads::AdService* sdk = service();
  if (sdk->isRewardedReady(adUnitRewarded)) sdk->showRewarded(adUnitRewarded);
}

// Resuming sets the time scale to 1, whatever it was before. Without a mixer only the clock is
// changed.
void AdManager::setGameSilent(bool silent) {
  if (auto* mixer = world().system<platform::AudioMixer>()) mixer->setGlobalMute(silent);
  world().setTimeScale(silent ? 0.0f : 1.0f);
}

void AdManager::onInterstitialDisplayed() {
  if (platform::SceneObject* cover = world().find(settings::kAdCoverObject)) cover->setActive(false);
  setGameSilent(true);
  gameSilenced_ = true;
  // Unscaled time, because onFrame measures the wait while the time scale is 0.
  silencedAtMicros_ = world().unscaledTimeMicros();
}

void AdManager::restoreGame() {
  if (!gameSilenced_) return;  // a late hidden callback after a timeout changes nothing more
  gameSilenced_ = false;
  setGameSilent(false);
}

void AdManager::onInterstitialHidden() {
  restoreGame();
  LoadInterstitial();
}

// A display can fail without a displayed callback before it. restoreGame then changes nothing, and
// only the next load is requested.
void AdManager::onInterstitialDisplayFailed() {
  restoreGame();
  LoadInterstitial();
}

// restoreGame clears the flag, so the warning and the reload happen once per timed-out ad and not
// on each following frame.
void AdManager::onFrame() {
  if (!gameSilenced_) return;
  const auto timeout = static_cast<int64_t>(settings::kInterstitialTimeoutSeconds * 1e6f);
  if (world().unscaledTimeMicros() - silencedAtMicros_ < timeout) return;
  log::warning(kLogInterstitialTimeout);
  restoreGame();
  LoadInterstitial();
}

void AdManager::onRewardReceived() {
  if (world().sceneName() == settings::kMenuSceneName) return;
  // Empty until a survival run installs it, and calling an empty std::function throws.
  if (grantSurvivalContinue) grantSurvivalContinue(world());
}

void AdsShowGame::onStart() {
  Manager = nullptr;
  gameManager = nullptr;
  if (platform::SceneObject* store = world().find(settings::kGameManagerObject)) {
    Manager = store->ref();
    if (auto* gm = store->getComponent<GameManager>()) gameManager = gm->ref<GameManager>();
  }
  if (!gameManager) log::warning(kLogNoGameManager);

  platform::storage::PreferencesStore& prefs = GameManager::preferences();
  match = prefs.getInt(settings::kKeyVersusFightCounter, 0);
  AdManager* ads = AdManager::Instance ? AdManager::Instance.get() : world().findObjectOfType<AdManager>();
  if (gameManager && gameManager->Survival) {
    // Replaces the scene's value, so in survival the draw alone decides.
    chanceAds = platform::random().range(0, 2);
  } else {
    // Survival starts are not counted. A stored 5 becomes 6 and asks for an ad; the next fight
    // makes it 7 and does not. A scene without a GameManager counts as versus.
    ++match;
    prefs.setInt(settings::kKeyVersusFightCounter, match);  // flushed with the next save
    if (match % kInterstitialEveryNthFight == 0) {
      if (transi) transi->setActive(false);
      if (ads) ads->ShowVideo();
    }
  }
  // Outside survival chanceAds still holds the scene's value, so a scene set to 1 asks at every
  // start, whatever the counter says.
  if (chanceAds == 1 && ads) ads->ShowVideo();
}

}  // namespace core
