// The consent gate and the ad service: who starts the ads, the interstitial every sixth versus fight
// scene, a still and silent game while an interstitial shows, and load retries with growing waits.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ads/ad_manager.hpp"
#include "core/ads/consent_gate.hpp"
#include "core/store/game_manager.hpp"
#include "core/game_settings.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/ads/ad_settings.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"
#include "platform/storage/preferences_store.hpp"
#include "platform/storage/save_game_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace core {
namespace {

using platform::SceneObject;
using platform::World;
using platform::ads::AdService;
using platform::ads::AdServiceDef;
using platform::storage::PreferencesStore;
using platform::storage::SaveGameStore;
namespace log = platform::log;

constexpr float kFrame = 0.1f;
constexpr int kMenuScene = 0;
constexpr int kFightScene = 1;

// Each scene carries a store, an ad service component and the consent panel (switched off); the
// fight scene also carries the fight-start ad trigger.
class AdManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataHome = std::make_unique<test_support::TempDataHome>();
    home = dataHome->path();
    ::setenv("LANGUAGE", "en_US", 1);
    log::setSink([this](log::Level, std::string_view line) { lines.push_back(std::string(line)); });
    prefs = std::make_unique<PreferencesStore>(home / "prefs.json");
    save = std::make_unique<SaveGameStore>(home / "savegame.json");
    GameManager::useStores({prefs.get(), save.get()});
  }
  void TearDown() override {
    // The world goes first, while the stores its components were given still exist. The statics
    // outlive a test, so the stores, both instances and the callback are cleared; a callback left
    // behind could refer to a finished test's local variable.
    world.reset();
    GameManager::useStores({});
    GameManager::instance.reset();
    AdManager::Instance.reset();
    AdManager::grantSurvivalContinue = nullptr;
    log::setSink(nullptr);
    dataHome.reset();
  }

  static void buildScene(World& w, bool fight, bool presetEuropean) {
    // Both scenes build their own store and ad manager, so moving from one to the other puts a
    // second copy beside the persisting one, which is the situation the duplicate test needs.
    auto* store = w.createObject(std::string(settings::kGameManagerObject))->addComponent<GameManager>();
    store->IsEuropean = presetEuropean;
    w.createObject("Ads")->addComponent<AdManager>();
    w.createObject(std::string(settings::kConsentPanelObject))->setActive(false);
    w.createObject(std::string(settings::kAdCoverObject));
    if (fight) w.createObject("AdsShowGame")->addComponent<AdsShowGame>();
  }
  // Starts the game in the menu scene. Loads answer after 0.5 s of real time; a card hides by
  // itself after `cardSeconds`.
  void start(bool failLoads = false, bool presetEuropean = false, float cardSeconds = 5.0f) {
    // Also called again inside a test's loop: the old world is replaced, and `service` and `mixer`
    // must be refreshed at once because they point at systems the world owns.
    world = std::make_unique<World>();
    // With 0.2 s to start and 0.5 s per load, the first ads are ready after 0.7 s, within the one
    // second that waitForAds runs.
    service = world->addSystem(std::make_unique<AdService>(AdServiceDef{0.2f, 0.5f, cardSeconds, failLoads}));
    mixer = world->addSystem(std::make_unique<platform::AudioMixer>(platform::AudioMixerDef{false}));
    world->registerScene(kMenuScene, std::string(settings::kMenuSceneName),
                         [presetEuropean](World& w) { buildScene(w, false, presetEuropean); });
    world->registerScene(kFightScene, "Fight", [](World& w) { buildScene(w, true, false); });
    load(kMenuScene);
  }
  void load(int scene) {
    world->loadScene(scene);
    ASSERT_TRUE(world->applyPendingLoad());
  }
  // Adding 0.5 rounds to the nearest frame, so a quotient a hair under a whole number does not
  // lose one: 0.7 s is 7 frames of 0.1 s. These are real seconds; they pass even when the time
  // scale is 0.
  void runSeconds(float seconds) { world->runFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  // The `true` finds switched-off objects too; the panel starts that way, and a plain search could
  // come back empty.
  SceneObject* panel() const { return world->find(settings::kConsentPanelObject, true); }
  // Shows nothing but what is ready: both ads loaded once the service has started.
  void waitForAds() {
    runSeconds(1.0f);
    ASSERT_TRUE(service->isInterstitialReady(AdManager::Instance->adUnitInterstitial));
    ASSERT_TRUE(service->isRewardedReady(AdManager::Instance->adUnitRewarded));
  }
  std::vector<float> loggedRetryDelays() const {
    std::vector<float> delays;
    const std::string prefix(settings::kLogAdLoadFailed);
    for (const auto& l : lines)
      if (l.starts_with(prefix)) delays.push_back(std::stof(l.substr(prefix.size())));
    return delays;
  }

  std::unique_ptr<test_support::TempDataHome> dataHome;  // XDG_DATA_HOME points here
  std::filesystem::path home;
  std::unique_ptr<PreferencesStore> prefs;
  std::unique_ptr<SaveGameStore> save;
  std::unique_ptr<World> world;
  AdService* service = nullptr;
  platform::AudioMixer* mixer = nullptr;
  std::vector<std::string> lines;
};

TEST_F(AdManagerTest, ConsentGateByLanguageAndEarlierAnswer) {
  struct Case {
    const char* locale;
    bool answeredBefore;
    bool presetEuropean;
    bool panelShown;  // otherwise the ad service starts at once
  };
  const Case cases[] = {
      {"en_GB", false, false, false}, {"ja_JP", false, false, false}, {"de_DE", false, false, true},
      {"de_DE", true, false, false},  {"hr_HR", false, false, true},  {"pt_BR", false, false, true},
      {"en_US", false, true, true},  // marked European in the scene
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + (c.answeredBefore ? " answered" : " not answered"));
    ::setenv("LANGUAGE", c.locale, 1);
    // The fixture lives through the whole loop, so the previous case's saved answer and the two
    // persistent instances must go before start(), or this case would be judged on them.
    prefs->deleteAll();
    // The asked mark is set with no answer beside it, and that alone is enough to keep the panel
    // away for de_DE.
    if (c.answeredBefore) prefs->setInt(settings::kKeyConsentAsked, 1);
    GameManager::instance.reset();
    AdManager::Instance.reset();
    start(false, c.presetEuropean);
    runSeconds(1.0f);
    GameManager& gm = *GameManager::instance;
    EXPECT_EQ(panel()->activeSelf(), c.panelShown);
    EXPECT_EQ(service->isInitialized(), !c.panelShown);
    EXPECT_EQ(AdManager::Instance->InitMobilAd, !c.panelShown);
    EXPECT_EQ(service->isInterstitialReady(AdManager::Instance->adUnitInterstitial), !c.panelShown)
        << "no ad is requested before an answer";
    EXPECT_FALSE(gm.ActiveAd);
  }
}

TEST_F(AdManagerTest, EitherConsentAnswerStartsTheAdService) {
  for (int answer : {1, 0}) {
    SCOPED_TRACE(answer);
    ::setenv("LANGUAGE", "fr_FR", 1);
    prefs->deleteAll();
    GameManager::instance.reset();
    AdManager::Instance.reset();
    start();
    runSeconds(1.0f);
    ASSERT_FALSE(service->isInitialized());
    // What the panel's answer handlers do.
    GameManager& gm = *GameManager::instance;
    prefs->setInt(settings::kKeyConsentAnswer, answer);
    gm.ActiveAd = true;
    prefs->setInt(settings::kKeyConsentAsked, 1);
    prefs->save();
    gm.activateAd();
    EXPECT_FALSE(gm.ActiveAd);
    waitForAds();
    // A second activation does not start the SDK again.
    gm.activateAd();
    gm.ActiveAd = true;
    gm.activateAd();
    EXPECT_EQ(service->consent(), answer == 1 ? platform::ads::Consent::Granted : platform::ads::Consent::Refused);
  }
}

// What the panel's answer handlers do (the menu's AcceptGDPR / RefuseGDPR).
void answerConsentPanel(PreferencesStore& prefs, GameManager& gm, int answer) {
  // activateAd comes last: the answer has to be stored and the request flag raised before it runs.
  // The flag is a one-time request, down again afterwards.
  prefs.setInt(settings::kKeyConsentAnswer, answer);
  gm.ActiveAd = true;
  prefs.setInt(settings::kKeyConsentAsked, 1);
  prefs.save();
  gm.activateAd();
}

TEST_F(AdManagerTest, ConsentAnswerReachesTheAdServiceAndARefusalMeansNoPersonalisedAds) {
  using platform::ads::Consent;
  struct Case {
    const char* what;
    const char* locale;
    int answer;  // -1: no panel, no answer
    Consent consent;
    bool personalised;
  };
  const Case cases[] = {
      {"outside the consent languages", "en_US", -1, Consent::NotAsked, true},
      {"accepted", "de_DE", 1, Consent::Granted, true},
      {"refused", "de_DE", 0, Consent::Refused, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::setenv("LANGUAGE", c.locale, 1);
    prefs->deleteAll();
    GameManager::instance.reset();
    AdManager::Instance.reset();
    start();
    runSeconds(0.5f);
    // An answer of -1 skips the panel step: outside the consent languages the service starts
    // without one, and ads stay personalised with consent NotAsked.
    if (c.answer >= 0) answerConsentPanel(*prefs, *GameManager::instance, c.answer);
    waitForAds();
    EXPECT_EQ(service->consent(), c.consent);
    EXPECT_EQ(service->personalisedAds(), c.personalised);
    AdManager::Instance->ShowVideo();
    runSeconds(0.2f);
    ASSERT_NE(service->card(), nullptr);
    EXPECT_EQ(service->card()->personalised, c.personalised);
    service->tapCard();
    runSeconds(1.0f);
  }
}

TEST_F(AdManagerTest, ASecondAnswerUpdatesTheConsentWithoutStartingTheServiceAgain) {
  ::setenv("LANGUAGE", "it_IT", 1);
  start();
  runSeconds(0.5f);
  GameManager& gm = *GameManager::instance;
  answerConsentPanel(*prefs, gm, 1);
  waitForAds();
  // Drops the lines of the first start, so the counts below cover just the second answer.
  lines.clear();

  answerConsentPanel(*prefs, gm, 0);  // the player changes their mind
  runSeconds(1.0f);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(platform::ads::settings::kLogAlreadyInitialised)), 0)
      << "the SDK is not asked to start again";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(settings::kLogAdsInitialised)), 0);
  EXPECT_FALSE(gm.ActiveAd);
  EXPECT_EQ(service->consent(), platform::ads::Consent::Refused);
  // The interstitial was loaded while consent was granted; the expectation below shows that the
  // card follows the consent at show time, not at load time.
  AdManager::Instance->ShowVideo();
  runSeconds(0.2f);
  ASSERT_NE(service->card(), nullptr);
  EXPECT_FALSE(service->card()->personalised) << "the ad loaded before the refusal goes out without the data";
}

TEST_F(AdManagerTest, AdManagerPersistsAndALaterCopyRemovesItself) {
  start();
  waitForAds();
  AdManager* first = AdManager::Instance.get();
  // The fight scene brings its own AdManager; the pointer check shows that the first one stayed,
  // and the count of one, switched-off objects included, that the newcomer is gone.
  load(kFightScene);
  runSeconds(0.2f);
  EXPECT_EQ(AdManager::Instance.get(), first);
  EXPECT_EQ(world->findObjectsOfType<AdManager>(true).size(), 1u);
}

TEST_F(AdManagerTest, InterstitialEverySixthVersusFightScene) {
  start();
  waitForAds();
  std::vector<int> shownAt;
  // Thirteen fights cover two full rounds of six and one more, so a counter that fired again
  // straight after 12 would be caught.
  for (int fight = 1; fight <= 13; ++fight) {
    load(kFightScene);
    runSeconds(0.3f);
    EXPECT_EQ(prefs->getInt(settings::kKeyVersusFightCounter), fight);
    if (service->card()) {
      shownAt.push_back(fight);
      // A card left open would still be there at the next fight and be counted twice; closing it
      // also lets the next interstitial load, which takes 0.5 s.
      service->tapCard();
      runSeconds(1.0f);  // hidden, and the next interstitial loaded
    }
  }
  EXPECT_EQ(shownAt, (std::vector<int>{6, 12}));
}

TEST_F(AdManagerTest, StoredCounterFiveAsksOnTheNextFightUnlessAdsAreOff) {
  for (bool noAds : {false, true}) {
    SCOPED_TRACE(noAds ? "no-ads flag" : "ads on");
    prefs->deleteAll();
    prefs->setInt(settings::kKeyVersusFightCounter, 5);
    // A stored 0 under this key is what turns ads off here. The fight is still counted, 5 to 6,
    // but no card appears.
    if (noAds) prefs->setInt(settings::kKeyNoAds, 0);
    GameManager::instance.reset();
    AdManager::Instance.reset();
    start();
    waitForAds();
    load(kFightScene);
    runSeconds(0.3f);
    EXPECT_EQ(prefs->getInt(settings::kKeyVersusFightCounter), 6);
    EXPECT_EQ(service->card() != nullptr, !noAds);
  }
}

TEST_F(AdManagerTest, SurvivalStartsLeaveTheCounterAndAskOneTimeInTwo) {
  start();
  waitForAds();
  int shown = 0;
  const int runs = 40;
  for (int run = 0; run < runs; ++run) {
    GameManager::instance->Survival = true;
    load(kFightScene);
    runSeconds(0.3f);
    if (service->card()) {
      ++shown;
      service->tapCard();
      runSeconds(1.0f);
    }
  }
  // The fallback of -1 tells a key that was never written from a stored zero, which a fallback of
  // 0 could not do.
  EXPECT_EQ(prefs->getInt(settings::kKeyVersusFightCounter, -1), -1) << "survival does not count";
  // The bounds are wide because the outcome varies: 40 even chances give 20 on average with a
  // standard deviation of about 3.2, which puts 5 and 35 more than four deviations away.
  EXPECT_GT(shown, 5);
  EXPECT_LT(shown, runs - 5);
}

TEST_F(AdManagerTest, GameStandsStillAndSilentWhileAnInterstitialShows) {
  start();
  waitForAds();
  SceneObject* cover = world->find(settings::kAdCoverObject);
  ASSERT_NE(cover, nullptr);
  AdManager::Instance->ShowVideo();
  runSeconds(0.2f);
  ASSERT_NE(service->card(), nullptr);
  EXPECT_EQ(world->timeScale(), 0.0f);
  EXPECT_TRUE(mixer->globalMute());
  EXPECT_FALSE(cover->activeSelf());
  const float clockShowing = world->time();
  // 2 s on top of the 0.2 s above stays below the 5 s after which the card hides itself, so the
  // clock is measured with the card up.
  runSeconds(2.0f);
  EXPECT_EQ(world->time(), clockShowing) << "the game clock stands still";

  service->tapCard();
  runSeconds(0.2f);
  EXPECT_EQ(service->card(), nullptr);
  EXPECT_EQ(world->timeScale(), 1.0f);
  EXPECT_FALSE(mixer->globalMute());
  runSeconds(1.0f);
  EXPECT_TRUE(service->isInterstitialReady(AdManager::Instance->adUnitInterstitial)) << "the next one loaded";
}

// The hidden callback may never come: an ad that breaks after it showed, or an SDK that loses the
// callback. The game must not stay frozen and silent.
TEST_F(AdManagerTest, DisplayFailureOrTimeoutRestoresTimeAndSound) {
  struct Case {
    const char* what;
    bool breakCard;  // the card fails while showing; otherwise it stays up and never reports hidden
  };
  const Case cases[] = {{"display failure after showing", true}, {"no hidden callback at all", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameManager::instance.reset();
    AdManager::Instance.reset();
    start(false, false, 1000.0f);  // the card never hides by itself
    waitForAds();
    AdManager::Instance->ShowVideo();
    runSeconds(0.2f);
    ASSERT_NE(service->card(), nullptr);
    ASSERT_EQ(world->timeScale(), 0.0f);
    ASSERT_TRUE(mixer->globalMute());
    if (c.breakCard) {
      service->failCard();
    } else {
      // 0.2 s have already run, so this stops 0.3 s short of the timeout and the 0.7 s below ends
      // 0.4 s past it. Lengthening either step could hide a restore that comes early or late.
      runSeconds(settings::kInterstitialTimeoutSeconds - 0.5f);
      EXPECT_EQ(world->timeScale(), 0.0f) << "restored too early";
      EXPECT_NE(service->card(), nullptr);
    }
    runSeconds(0.7f);
    EXPECT_EQ(world->timeScale(), 1.0f);
    EXPECT_FALSE(mixer->globalMute());
    runSeconds(1.0f);
    EXPECT_TRUE(service->isInterstitialReady(AdManager::Instance->adUnitInterstitial)) << "the next one loaded";

    // A late hidden callback changes nothing more: a pause the game set meanwhile stays.
    world->setTimeScale(0.0f);
    // In the timeout case the card is still up, and this tap sends the hidden callback after the
    // game was already restored.
    if (service->card()) service->tapCard();
    runSeconds(0.3f);
    EXPECT_EQ(service->card(), nullptr);
    EXPECT_EQ(world->timeScale(), 0.0f);
    EXPECT_FALSE(mixer->globalMute());
  }
}

TEST_F(AdManagerTest, RewardedAdGrantsTheSurvivalContinueOutsideTheMenu) {
  int granted = 0;
  AdManager::grantSurvivalContinue = [&granted](World&) { ++granted; };
  start();
  waitForAds();
  AdManager::Instance->ShowRewardVideo();
  runSeconds(0.2f);
  ASSERT_NE(service->card(), nullptr);
  EXPECT_EQ(world->timeScale(), 1.0f) << "only interstitials stop the game";
  service->tapCard();
  // This second does two jobs: it gives a wrong menu grant time to happen and lets the next
  // rewarded ad load, ready for the fight scene.
  runSeconds(1.0f);
  EXPECT_EQ(granted, 0) << "no continue in the menu";

  load(kFightScene);
  runSeconds(0.3f);
  ASSERT_TRUE(service->isRewardedReady(AdManager::Instance->adUnitRewarded)) << "reloaded after hidden";
  AdManager::Instance->ShowRewardVideo();
  runSeconds(0.2f);
  service->tapCard();
  runSeconds(0.3f);
  EXPECT_EQ(granted, 1);
}

TEST_F(AdManagerTest, RetryDelayDoublesUpToSixtyFourSeconds) {
  // The wait is 2 to the power of the failure count, capped at 64: 2^6 = 64, and 7 would give 128.
  // The count of 40 covers a long outage, where an uncapped power would not fit a 32-bit int.
  const std::pair<int, float> cases[] = {{1, 2.0f}, {2, 4.0f}, {3, 8.0f},  {4, 16.0f},
                                         {5, 32.0f}, {6, 64.0f}, {7, 64.0f}, {40, 64.0f}};
  for (auto [failures, seconds] : cases) EXPECT_EQ(AdManager::retryDelay(failures), seconds) << failures;
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedWithGrowingDelaysAndASuccessResetsThem) {
  start(true);
  // Both first loads fail together (0.7 s); then the two kinds fail in turn on one shared counter:
  // interstitial at 3.2 s, rewarded at 5.2 s, 11.7, 21.7, 44.2, 86.2, 108.7, 150.7 and 173.2 s.
  runSeconds(200.0f);
  // The first two failures, both at 0.7 s, draw 2 and 4 from the shared counter. Each later one
  // comes its wait plus 0.5 s of loading after the last failure of its kind, as in 3.2 + 8 + 0.5 =
  // 11.7. The twelfth would fall at 215.2 s, past the 200 s run.
  EXPECT_EQ(loggedRetryDelays(), (std::vector<float>{2, 4, 8, 16, 32, 64, 64, 64, 64, 64, 64}));
  EXPECT_EQ(AdManager::Instance->retryAttempt, 11);

  // A success of either kind resets the back-off of both.
  service->setFailLoads(false);
  // The two pending retries are due at 214.7 and 237.2 s; the run now reaches 270 s, so both kinds
  // load.
  runSeconds(70.0f);
  EXPECT_EQ(AdManager::Instance->retryAttempt, 0);
  ASSERT_TRUE(service->isRewardedReady(AdManager::Instance->adUnitRewarded));
  lines.clear();
  service->setFailLoads(true);
  AdManager::Instance->ShowRewardVideo();  // once hidden, the next rewarded load fails
  runSeconds(0.2f);
  service->tapCard();
  runSeconds(1.0f);
  // A single 2 shows that the counter began again; the retry it announces is due after 2 s,
  // outside the 1 s run here.
  EXPECT_EQ(loggedRetryDelays(), (std::vector<float>{2}));
}

}  // namespace
}  // namespace core
