/*
 * Copies Range, Close and Escape from the weapon table's entry, in that order.
 */
#include "weapons/shared/ai_weapon_profile.hpp"

#include "weapons/weapon_table.hpp"

namespace weapons {

core::AiWeaponProfile aiWeaponProfile(int weaponNumber) {
  const WeaponProfile p = weaponProfile(weaponNumber);
  return {p.Range, p.Close, p.Escape};
}

}  // namespace weapons
