#pragma once
// The bot brain's weapon profile read from the one weapon-number table, in the form the brain
// takes it (core cannot see the weapons): `brain->profileOf = &weapons::aiWeaponProfile;`.
#include "core/ai/ai_direction.hpp"

namespace weapons {

core::AiWeaponProfile aiWeaponProfile(int weaponNumber);

}  // namespace weapons
