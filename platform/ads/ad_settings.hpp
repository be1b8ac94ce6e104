#pragma once
// Fixed values and texts of the stand-in ad service. The SDK key and the ad unit identifiers are
// settings: each default below can be replaced through its environment variable, so a real key
// never has to be built in.
#include <string_view>

namespace platform::ads::settings {

// The SDK key and the ad units, with the variables that replace them.
inline constexpr std::string_view kSdkKeyDefault = "hingefight-standin-sdk-key";
inline constexpr std::string_view kSdkKeyVariable = "HF_ADS_SDK_KEY";
inline constexpr std::string_view kInterstitialUnitDefault = "hingefight-interstitial";
inline constexpr std::string_view kInterstitialUnitVariable = "HF_ADS_INTERSTITIAL_UNIT";
inline constexpr std::string_view kRewardedUnitDefault = "hingefight-rewarded";
inline constexpr std::string_view kRewardedUnitVariable = "HF_ADS_REWARDED_UNIT";
inline constexpr std::string_view kThirdUnitDefault = "hingefight-banner";  // kept, used by nothing
inline constexpr std::string_view kThirdUnitVariable = "HF_ADS_THIRD_UNIT";

// "1" (or "true", "yes", "on") makes every load fail, to exercise the retries.
inline constexpr std::string_view kFailLoadsVariable = "HF_ADS_FAIL_LOADS";

// Timing of the stand-in, in real (unscaled) seconds: an interstitial stops the game clock.
inline constexpr float kInitialiseSeconds = 0.2f;  // initialise -> initialised callback
inline constexpr float kLoadSeconds = 0.5f;        // load -> loaded or load-failed
inline constexpr float kCardSeconds = 5.0f;        // a card hides by itself after this long

// Failure texts passed to the callbacks.
inline constexpr std::string_view kErrorNotInitialised = "the ad service is not initialised";
inline constexpr std::string_view kErrorNoUnit = "no ad unit given";
inline constexpr std::string_view kErrorNoFill = "no ad to show (loads set to fail)";
inline constexpr std::string_view kErrorNotReady = "no ad loaded for this unit";
inline constexpr std::string_view kErrorAlreadyShowing = "another ad is on screen";
inline constexpr std::string_view kErrorCardFailed = "the ad stopped while it played";

// Texts of the card.
inline constexpr std::string_view kCardTitleInterstitial = "Advertisement";
inline constexpr std::string_view kCardTitleRewarded = "Rewarded advertisement";
inline constexpr std::string_view kCardTapToClose = "Tap to close";

// Log texts.
inline constexpr std::string_view kLogInitialising = "ads: initialising the stand-in ad service";
inline constexpr std::string_view kLogAlreadyInitialised = "ads: already initialised, ignoring the second call";
inline constexpr std::string_view kLogEmptyKey = "ads: initialised without an SDK key";

}  // namespace platform::ads::settings
