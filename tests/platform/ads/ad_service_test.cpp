// The stand-in ad service: the order of calls and callbacks, that no callback comes inside the call
// that asked or in the same frame, the card closing by tap or by time, and failing loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_config.hpp"
#include "platform/ads/ad_service.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace platform::ads {
namespace {

// Drives the ad service frame by frame in a world of its own and records the callbacks with the
// frame they arrived in. Tests make their calls through sdk(), which raises a flag that the
// recorder checks, so a callback fired inside the call fails the test. They then advance time with
// runFrame or runSeconds and compare the recorded order. The prefixes "i." and "r." tell
// interstitial from rewarded events. Calls made from hooks and callbacks go round sdk(), so those
// are checked by comparing frame numbers.
constexpr float kFrame = 0.1f;
const std::string kUnit = "unit-a";

struct Delivery {
  std::string event;
  int64_t frame;  // world frame in which it arrived
};

class AdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    // Initialising takes 0.2 s, a load 0.5 s, and a card stays up for 5 s; the last value makes
    // loads fail when true. The waits in the tests are chosen around these delays.
    start(AdServiceDef{0.2f, 0.5f, 5.0f, false});
  }
  void TearDown() override { log::setQuiet(false); }

  // Can be called again within a test to change the settings. Replacing the world destroys the
  // previous service with it, so ads is set anew and the recorders are attached again; the log is
  // kept.
  void start(AdServiceDef def) {
    world = std::make_unique<World>();
    ads = world->addSystem(std::make_unique<AdService>(def));
    ads->setInterstitialCallbacks(recordAll("i."));
    ads->setRewardedCallbacks(recordAll("r."));
  }
  AdCallbacks recordAll(const std::string& prefix) {
    // Captures the prefix by value because the callbacks outlive this call; the world is read
    // through this, so they follow a later start().
    auto note = [this, prefix](const std::string& what) {
      EXPECT_FALSE(insideCall) << what << " came inside the call that asked";
      log.push_back({prefix + what, world->frameCount()});
    };
    AdCallbacks c;
    c.onLoaded = [note](const std::string&) { note("loaded"); };
    c.onLoadFailed = [note](const std::string&, const std::string&) { note("loadFailed"); };
    c.onDisplayed = [note](const std::string&) { note("displayed"); };
    c.onHidden = [note](const std::string&) { note("hidden"); };
    c.onDisplayFailed = [note](const std::string&, const std::string&) { note("displayFailed"); };
    c.onRewardReceived = [note](const std::string&) { note("reward"); };
    return c;
  }
  // Runs an SDK call the way game code does, between frames, watching for callbacks inside it.
  template <class F>
  void sdk(F&& call) {
    insideCall = true;
    call();
    insideCall = false;
  }
  // Adding a half rounds to the nearest frame; the cast alone would lose a frame if the division
  // came out just under a whole number. 0.3 s gives 3 frames.
  void runSeconds(float seconds) { world->runFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  void initialise() {
    sdk([&] { ads->initialize("key-1", Consent::Granted, [this] { log.push_back({"initialised", world->frameCount()}); }); });
    // Five frames are well past the 0.2 s delay. The "initialised" entry stays in the log, so
    // tests that compare only later events clear it.
    runSeconds(0.5f);
  }
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (auto& d : log) out.push_back(d.event);
    return out;
  }

  std::unique_ptr<World> world;
  AdService* ads = nullptr;
  std::vector<Delivery> log;
  bool insideCall = false;
};

using Events = std::vector<std::string>;

TEST_F(AdServiceTest, InitialiseCallsBackOnALaterFrameOnceAndKeepsKeyAndConsent) {
  sdk([&] { ads->initialize("key-1", Consent::Refused, [this] { log.push_back({"initialised", 0}); }); });
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(ads->isInitialized());
  // One frame is 0.1 s, half the delay, so there must be no answer yet.
  world->runFrame(kFrame);
  EXPECT_TRUE(log.empty()) << "answered before its delay";
  runSeconds(0.3f);
  EXPECT_EQ(events(), Events{"initialised"});
  EXPECT_TRUE(ads->isInitialized());
  EXPECT_EQ(ads->sdkKey(), "key-1");
  EXPECT_EQ(ads->consent(), Consent::Refused);

  // A second initialise changes nothing: its callback never runs within the ten frames, and the
  // first key stays.
  sdk([&] { ads->initialize("key-2", Consent::Granted, [this] { log.push_back({"again", 0}); }); });
  runSeconds(1.0f);
  EXPECT_EQ(events(), Events{"initialised"});
  EXPECT_EQ(ads->sdkKey(), "key-1");
}

TEST_F(AdServiceTest, InterstitialLoadsShowsAndHidesOnATap) {
  sdk([&] { ads->loadInterstitial(kUnit); });
  // The failure comes on the very next frame, without the 0.5 s that a load takes once
  // initialised.
  world->runFrame(kFrame);
  EXPECT_EQ(events(), Events{"i.loadFailed"}) << "a load before initialising fails";
  log.clear();

  initialise();
  log.clear();
  sdk([&] { ads->loadInterstitial(kUnit); });
  EXPECT_FALSE(ads->isInterstitialReady(kUnit));
  // 0.3 s is short of the load's 0.5 s; the next 0.3 s brings the total to 0.6 s and past it.
  runSeconds(0.3f);
  EXPECT_FALSE(ads->isInterstitialReady(kUnit)) << "ready before the load's delay";
  EXPECT_TRUE(log.empty());
  runSeconds(0.3f);
  EXPECT_EQ(events(), Events{"i.loaded"});
  EXPECT_TRUE(ads->isInterstitialReady(kUnit));
  EXPECT_FALSE(ads->isRewardedReady(kUnit)) << "kinds are kept apart";

  sdk([&] { ads->showInterstitial(kUnit); });
  // The card is up as soon as the show call returns, and the ready ad is used up with it; only the
  // displayed callback waits for the next frame.
  ASSERT_NE(ads->card(), nullptr);
  EXPECT_EQ(ads->card()->kind, AdKind::Interstitial);
  EXPECT_FALSE(ads->isInterstitialReady(kUnit)) << "an ad shows once";
  world->runFrame(kFrame);
  EXPECT_EQ(events(), (Events{"i.loaded", "i.displayed"}));
  runSeconds(1.0f);
  EXPECT_NE(ads->card(), nullptr);
  sdk([&] { ads->tapCard(); });
  EXPECT_NE(ads->card(), nullptr) << "closed inside the tap";
  world->runFrame(kFrame);
  EXPECT_EQ(ads->card(), nullptr);
  EXPECT_EQ(events(), (Events{"i.loaded", "i.displayed", "i.hidden"}));
}

TEST_F(AdServiceTest, CardHidesByItselfOnRealTimeWhileTheGameClockIsStopped) {
  initialise();
  AdCallbacks callbacks = recordAll("i.");
  auto displayed = callbacks.onDisplayed;
  callbacks.onDisplayed = [this, displayed](const std::string& unit) {
    // From here scaled time stands still, so a card counting down in game time would never close.
    world->setTimeScale(0.0f);  // what the game does while an interstitial shows
    displayed(unit);
  };
  ads->setInterstitialCallbacks(callbacks);
  sdk([&] { ads->loadInterstitial(kUnit); });
  runSeconds(1.0f);
  sdk([&] { ads->showInterstitial(kUnit); });
  // 4 s leaves the 5 s card open; the further 1.5 s takes it past its end with no tap.
  runSeconds(4.0f);
  EXPECT_NE(ads->card(), nullptr);
  EXPECT_GT(ads->card()->secondsLeft, 0.0f);
  runSeconds(1.5f);
  EXPECT_EQ(ads->card(), nullptr);
  EXPECT_EQ(events(), (Events{"initialised", "i.loaded", "i.displayed", "i.hidden"}));
}

TEST_F(AdServiceTest, RewardedAdReportsTheRewardBeforeHidden) {
  initialise();
  log.clear();
  sdk([&] { ads->loadRewarded(kUnit); });
  runSeconds(1.0f);
  ASSERT_TRUE(ads->isRewardedReady(kUnit));
  sdk([&] { ads->showRewarded(kUnit); });
  runSeconds(0.5f);
  sdk([&] { ads->tapCard(); });
  // The reward and the hidden event arrive in this same frame, so only their order in the log
  // tells them apart.
  world->runFrame(kFrame);
  EXPECT_EQ(events(), (Events{"r.loaded", "r.displayed", "r.reward", "r.hidden"}));
}

TEST_F(AdServiceTest, ShowWithoutAReadyAdOrOverAnotherFailsOnALaterFrame) {
  initialise();
  log.clear();
  sdk([&] { ads->showInterstitial(kUnit); });
  EXPECT_EQ(ads->card(), nullptr);
  EXPECT_TRUE(log.empty());
  world->runFrame(kFrame);
  EXPECT_EQ(events(), Events{"i.displayFailed"});

  log.clear();
  sdk([&] {
    ads->loadInterstitial(kUnit);
    ads->loadRewarded(kUnit);
  });
  runSeconds(1.0f);
  // The interstitial takes the screen first, so the rewarded show is refused although its ad is
  // ready.
  sdk([&] {
    ads->showInterstitial(kUnit);
    ads->showRewarded(kUnit);
  });
  world->runFrame(kFrame);
  EXPECT_EQ(events(), (Events{"i.loaded", "r.loaded", "i.displayed", "r.displayFailed"}));
  EXPECT_TRUE(ads->isRewardedReady(kUnit)) << "a refused show keeps the ad";
}

TEST_F(AdServiceTest, CardThatBreaksWhileShowingReportsDisplayFailedInsteadOfHidden) {
  initialise();
  sdk([&] {
    ads->loadInterstitial(kUnit);
    ads->loadRewarded(kUnit);
  });
  runSeconds(1.0f);
  // The first pass through the loop uses up the interstitial and the second the rewarded ad, both
  // loaded above; clearing here leaves only the show events.
  log.clear();
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    sdk([&] { kind == AdKind::Interstitial ? ads->showInterstitial(kUnit) : ads->showRewarded(kUnit); });
    runSeconds(0.3f);
    sdk([&] { ads->failCard(); });
    EXPECT_NE(ads->card(), nullptr) << "closed inside the call";
    world->runFrame(kFrame);
    EXPECT_EQ(ads->card(), nullptr);
  }
  EXPECT_EQ(events(), (Events{"i.displayed", "i.displayFailed", "r.displayed", "r.displayFailed"}))
      << "no hidden and no reward";
}

TEST_F(AdServiceTest, RefusedConsentServesNonPersonalisedAdsFromTheNextShow) {
  initialise();  // consent granted
  EXPECT_TRUE(ads->personalisedAds());
  // NotAsked comes after Refused to show that the refusal does not stick: only Refused turns
  // personalised ads off, and changing the consent takes effect at the next show.
  for (Consent consent : {Consent::Granted, Consent::Refused, Consent::NotAsked}) {
    ads->setConsent(consent);
    sdk([&] { ads->loadInterstitial(kUnit); });
    runSeconds(1.0f);
    sdk([&] { ads->showInterstitial(kUnit); });
    ASSERT_NE(ads->card(), nullptr);
    EXPECT_EQ(ads->consent(), consent);
    EXPECT_EQ(ads->card()->personalised, consent != Consent::Refused);
    sdk([&] { ads->tapCard(); });
    // The card must be gone before the next round, or that round's show would be refused.
    runSeconds(0.3f);
  }
}

TEST_F(AdServiceTest, FailSettingMakesEveryLoadFailAfterItsDelay) {
  // Replaces the world made by SetUp with one whose loads fail.
  start(AdServiceDef{0.2f, 0.5f, 5.0f, true});
  initialise();
  log.clear();
  for (int attempt = 0; attempt < 3; ++attempt) {
    sdk([&] { ads->loadInterstitial(kUnit); });
    runSeconds(0.3f);
    // Halfway through the wait only the failures of earlier attempts are logged: 0, 1, then 2.
    EXPECT_EQ(log.size(), static_cast<size_t>(attempt));
    runSeconds(0.3f);
    EXPECT_FALSE(ads->isInterstitialReady(kUnit));
  }
  EXPECT_EQ(events(), (Events{"i.loadFailed", "i.loadFailed", "i.loadFailed"}));
  // The running service takes the new setting for loads asked for after this; no restart is
  // needed.
  ads->setFailLoads(false);
  sdk([&] { ads->loadInterstitial(kUnit); });
  runSeconds(1.0f);
  EXPECT_TRUE(ads->isInterstitialReady(kUnit));
}

// The game's ad manager loads the next ad from inside the hidden callback and shows from a frame
// hook: those answers too come on a later frame.
struct ShowFromFrameHook : Component {
  AdService* ads = nullptr;
  // -1 means nothing shown yet. It also limits the hook to one show; otherwise the ad reloaded by
  // the hidden callback would be shown too and the event list would go on.
  int64_t shownInFrame = -1;
  void onFrame() override {
    if (shownInFrame < 0 && ads->isInterstitialReady(kUnit)) {
      ads->showInterstitial(kUnit);
      shownInFrame = world().frameCount();
    }
  }
};

TEST_F(AdServiceTest, CallsFromHooksAndCallbacksAreAnsweredOnALaterFrame) {
  initialise();
  log.clear();
  AdCallbacks callbacks = recordAll("i.");
  auto hidden = callbacks.onHidden;
  callbacks.onHidden = [this, hidden](const std::string& unit) {
    // Recorded before the reload is asked for, so the log keeps the true order.
    hidden(unit);
    ads->loadInterstitial(unit);
  };
  auto displayed = callbacks.onDisplayed;
  callbacks.onDisplayed = [this, displayed](const std::string& unit) {
    displayed(unit);
    ads->tapCard();  // a tap in the same frame as displayed still closes only on the next frame
  };
  ads->setInterstitialCallbacks(callbacks);
  auto* shower = world->createObject("shower")->addComponent<ShowFromFrameHook>();
  // Must be set before the next frame runs, because onFrame uses the pointer without checking it.
  shower->ads = ads;
  sdk([&] { ads->loadInterstitial(kUnit); });
  runSeconds(3.0f);
  ASSERT_EQ(events(), (Events{"i.loaded", "i.displayed", "i.hidden", "i.loaded"}));
  // Entry 0 is the first load, 1 displayed, 2 hidden and 3 the reload. Strictly rising frame
  // numbers prove that neither the show from the hook, the tap in the displayed callback nor the
  // load in the hidden callback was answered in its own frame.
  EXPECT_GT(log[1].frame, shower->shownInFrame);
  EXPECT_GT(log[2].frame, log[1].frame);
  EXPECT_GT(log[3].frame, log[2].frame);
}

TEST(AdSettings, EnvironmentReplacesTheDefaults) {
  ::unsetenv(std::string(settings::kSdkKeyVariable).c_str());
  ::unsetenv(std::string(settings::kFailLoadsVariable).c_str());
  // Both variables were removed first, so a value set in the developer's shell cannot stand in for
  // the default.
  EXPECT_EQ(sdkKey(), settings::kSdkKeyDefault);
  EXPECT_EQ(interstitialUnit(), settings::kInterstitialUnitDefault);
  EXPECT_FALSE(failLoadsSetting());
  ::setenv(std::string(settings::kSdkKeyVariable).c_str(), "from-env", 1);
  ::setenv(std::string(settings::kFailLoadsVariable).c_str(), "1", 1);
  EXPECT_EQ(sdkKey(), "from-env");
  EXPECT_TRUE(failLoadsSetting());
  // A default-made definition reads the variable when it is constructed.
  EXPECT_TRUE(AdServiceDef{}.failLoads);
  ::setenv(std::string(settings::kFailLoadsVariable).c_str(), "0", 1);
  // The value counts, not the variable's mere presence: "0" leaves loads working.
  EXPECT_FALSE(failLoadsSetting());
  ::unsetenv(std::string(settings::kSdkKeyVariable).c_str());
  ::unsetenv(std::string(settings::kFailLoadsVariable).c_str());
}

}  // namespace
}  // namespace platform::ads
