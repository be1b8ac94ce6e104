/*
 * Supplies the ad settings from environment variables, with built-in defaults for the key and the
 * units. Nothing is cached, so each call reads the environment again.
 */
#include "platform/ads/ad_config.hpp"

#include <cstdlib>
#include <string_view>

#include "platform/ads/ad_settings.hpp"

namespace platform::ads {
namespace {

std::string fromEnvironment(std::string_view variable, std::string_view fallback) {
  // getenv needs a null-terminated name, which a string_view does not promise, hence the temporary
  // string.
  const char* value = std::getenv(std::string(variable).c_str());
  // A variable that is set but empty counts as unset.
  if (value && *value) return value;
  return std::string(fallback);
}

}  // namespace

std::string sdkKey() { return fromEnvironment(settings::kSdkKeyVariable, settings::kSdkKeyDefault); }
std::string interstitialUnit() {
  return fromEnvironment(settings::kInterstitialUnitVariable, settings::kInterstitialUnitDefault);
}
std::string rewardedUnit() { return fromEnvironment(settings::kRewardedUnitVariable, settings::kRewardedUnitDefault); }
std::string thirdUnit() { return fromEnvironment(settings::kThirdUnitVariable, settings::kThirdUnitDefault); }

bool failLoadsSetting() {
  std::string value = fromEnvironment(settings::kFailLoadsVariable, "");
  // The match is exact and in lower case: "TRUE" gives false, just as an unset variable does.
  return value == "1" || value == "true" || value == "yes" || value == "on";
}

}  // namespace platform::ads
