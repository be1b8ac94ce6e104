#pragma once
// The ad settings as the game reads them: the environment variable when it is set and not empty,
// else the default of ad_settings.hpp.
#include <string>

namespace platform::ads {

std::string sdkKey();
std::string interstitialUnit();
std::string rewardedUnit();
std::string thirdUnit();
bool failLoadsSetting();  // every load is to fail

}  // namespace platform::ads
