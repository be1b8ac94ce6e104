#pragma once
// The stand-in for a mobile-ads SDK with mediation: the same calls (initialise with an SDK key and
// an initialised callback; interstitial and rewarded ads by ad unit: load, is-ready, show) and the
// same callbacks (loaded, load-failed, displayed, hidden, display-failed, reward-received).
//
// Like a real SDK it never calls back inside the call that asked: every callback is delivered on
// the main thread at the start of a later frame (beginFrame). All its timing is on real, unscaled
// time, because the game stops its clock while an interstitial shows.
//
// An ad shows as a full-screen card (see card()) for AdServiceDef::cardSeconds, or until a tap on
// it (tapCard()). Closing a rewarded ad reports reward-received, then hidden.
//
// After a refusal of consent the service serves only non-personalised ads; the consent may change
// after start-up (setConsent), and each ad is served as the consent stands when it shows.
//
//   auto* ads = world.addSystem(std::make_unique<ads::AdService>());
//   ads->initialize(ads::sdkKey(), ads::Consent::Granted, [&] { ads->loadInterstitial(unit); });
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_config.hpp"
#include "platform/ads/ad_settings.hpp"
#include "platform/runtime/system.hpp"

namespace platform::ads {

enum class AdKind { Interstitial, Rewarded };

// The player's data-protection answer. Only a refusal makes ads non-personalised: without a
// question (outside the consent regions) personalised ads are allowed.
enum class Consent { NotAsked, Granted, Refused };

// One set of callbacks per kind of ad; each gets the ad unit, the failures also a reason.
struct AdCallbacks {
  std::function<void(const std::string& unit)> onLoaded;
  std::function<void(const std::string& unit, const std::string& error)> onLoadFailed;
  std::function<void(const std::string& unit)> onDisplayed;
  std::function<void(const std::string& unit)> onHidden;
  std::function<void(const std::string& unit, const std::string& error)> onDisplayFailed;
  std::function<void(const std::string& unit)> onRewardReceived;  // rewarded ads only
};

struct AdServiceDef {
  float initialiseSeconds = settings::kInitialiseSeconds;  // real seconds to the initialised callback
  float loadSeconds = settings::kLoadSeconds;              // real seconds from a load to its answer
  float cardSeconds = settings::kCardSeconds;              // real seconds a card shows by itself
  bool failLoads = failLoadsSetting();                     // every load fails (from the environment)
};

// The ad on screen, for the drawing.
struct AdCard {
  AdKind kind = AdKind::Interstitial;
  std::string unit;
  float secondsLeft = 0.0f;  // until it hides by itself
  bool personalised = true;  // false: served without the player's data (consent refused)
};

class AdService : public System {
 public:
  explicit AdService(AdServiceDef def = {});

  // ---- Start-up
  // Starts the SDK once; onInitialised runs on a later frame. A second call is logged and ignored.
  void initialize(std::string sdkKey, Consent consent, std::function<void()> onInitialised);
  bool isInitialized() const { return initialised_; }
  const std::string& sdkKey() const { return sdkKey_; }  // as given to initialize
  Consent consent() const { return consent_; }           // as given to initialize or setConsent
  void setConsent(Consent consent) { consent_ = consent; }  // a later answer; ads shown from now on follow it
  bool personalisedAds() const { return consent_ != Consent::Refused; }  // what a show now serves

  // ---- Ads by unit
  void setInterstitialCallbacks(AdCallbacks callbacks) { callbacks_[index(AdKind::Interstitial)] = std::move(callbacks); }
  void setRewardedCallbacks(AdCallbacks callbacks) { callbacks_[index(AdKind::Rewarded)] = std::move(callbacks); }
  void loadInterstitial(const std::string& unit) { load(AdKind::Interstitial, unit); }
  void loadRewarded(const std::string& unit) { load(AdKind::Rewarded, unit); }
  bool isInterstitialReady(const std::string& unit) const { return isReady(AdKind::Interstitial, unit); }
  bool isRewardedReady(const std::string& unit) const { return isReady(AdKind::Rewarded, unit); }
  void showInterstitial(const std::string& unit) { show(AdKind::Interstitial, unit); }
  void showRewarded(const std::string& unit) { show(AdKind::Rewarded, unit); }

  // ---- The card
  const AdCard* card() const { return card_ ? &*card_ : nullptr; }  // null when no ad shows
  void tapCard();  // a tap on the card: it closes at the start of the next frame
  // The ad on screen breaks while it plays: at the start of the next frame it closes with
  // display-failed instead of hidden (some ad networks fail only after showing).
  void failCard();
  void setFailLoads(bool fail) { def_.failLoads = fail; }
  bool failLoads() const { return def_.failLoads; }

  void beginFrame(float unscaledSeconds) override;

 private:
  enum class UnitState { Empty, Loading, Ready };
  struct Event {
    int64_t dueMicros = 0;
    int64_t queuedInFrame = 0;  // delivered only in a later frame
    uint64_t order = 0;
    std::function<void()> fire;
  };

  static size_t index(AdKind kind) { return kind == AdKind::Interstitial ? 0 : 1; }
  void load(AdKind kind, const std::string& unit);
  bool isReady(AdKind kind, const std::string& unit) const;
  void show(AdKind kind, const std::string& unit);
  void closeCard();
  void post(float delaySeconds, std::function<void()> fire);
  void deliverDueEvents();
  AdCallbacks& callbacks(AdKind kind) { return callbacks_[index(kind)]; }

  AdServiceDef def_;
  bool initialising_ = false;
  bool initialised_ = false;
  std::string sdkKey_;
  Consent consent_ = Consent::NotAsked;
  AdCallbacks callbacks_[2];
  std::map<std::pair<AdKind, std::string>, UnitState> units_;
  std::vector<Event> events_;
  uint64_t nextOrder_ = 0;
  int64_t frame_ = 0;
  int64_t nowMicros_ = 0;  // real time seen by this service

  std::optional<AdCard> card_;
  bool cardDisplayed_ = false;   // the displayed callback has gone out
  int64_t cardHidesAt_ = 0;      // real time at which it hides by itself
  bool closeRequested_ = false;
  bool closeFails_ = false;  // the close reports display-failed (failCard)
  int64_t closeRequestedInFrame_ = 0;
};

}  // namespace platform::ads
