#pragma once
// The shop's authored values: what a fresh profile owns, the prices in gold and the price label
// colours. A fight pays 1 to 5 gold (about 3 on average), so a first weapon costs some five
// fights and the last ones a dozen; accessories cost less than weapons.
#include <array>

#include "platform/runtime/math.hpp"

namespace scenes::menu::shop {

inline constexpr int kUnlockedSkin = 3;  // accessory numbers 1 (none) to 4 are open on a fresh profile

// By flag index (weapon number - 1), for all 45 weapons; 42 to 45 come only from level codes
// and are never offered.
inline constexpr std::array<int, 45> kPriceWeapon = {
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10,  // 1-10: open on a fresh profile
    15, 15, 15, 15, 15, 15, 15, 15, 15, 15,  // 11-20
    25, 25, 25, 25, 25, 25, 25, 25, 25, 25,  // 21-30
    40, 40, 40, 40, 40, 40, 40, 40, 40, 40,  // 31-40
    50,                                      // 41
    99, 99, 99, 99,                          // 42-45: never offered
};

// By flag index (accessory number - 1); the accessory array is as long as the weapon array.
inline constexpr std::array<int, 45> kPriceSkin = {
    0,  5,  5,  5,                                       // 1 (none) to 4: open on a fresh profile
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10,          // 5-15
    20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20,  // 16-28
    30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30,  // 29-41
    99, 99, 99, 99,                                      // 42-45: no such accessory
};

inline constexpr platform::Color kPriceTooDear{1.0f, 0.42f, 0.42f, 1.0f};
inline constexpr platform::Color kPriceAffordable{1.0f, 0.86f, 0.3f, 1.0f};

}  // namespace scenes::menu::shop
