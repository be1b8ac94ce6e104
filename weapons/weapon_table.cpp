/*
 * Maps weapon numbers to constant rows that hold a name, a builder function and a bot profile. Row
 * order is the index: weapon n sits at kRows[n - 1], which compile-time checks enforce, so no
 * search is needed. weaponEntry holds the one range check, and the profile, built and template
 * lookups all go through it and choose their own fallback when it gives null. The table itself
 * registers no template; a builder runs only when weaponTemplate calls it.
 */
#include "weapons/weapon_table.hpp"

#include <iterator>
#include <string>

#include "core/game_settings.hpp"
#include "platform/runtime/log.hpp"
#include "weapons/arm_cannon/arm_cannon_template.hpp"
#include "weapons/axe/axe_template.hpp"
#include "weapons/battle_axe/battle_axe_template.hpp"
#include "weapons/bazooka/bazooka_template.hpp"
#include "weapons/blades/blades_template.hpp"
#include "weapons/bomb/bomb_template.hpp"
#include "weapons/boomerang/boomerang_template.hpp"
#include "weapons/boots/boots_template.hpp"
#include "weapons/bow/bow_template.hpp"
#include "weapons/boxing_gloves/boxing_gloves_template.hpp"
#include "weapons/cards/cards_template.hpp"
#include "weapons/circular_saw/circular_saw_template.hpp"
#include "weapons/claws/claws_template.hpp"
#include "weapons/crossbow/crossbow_template.hpp"
#include "weapons/dagger/dagger_template.hpp"
#include "weapons/double_saber/double_saber_template.hpp"
#include "weapons/flail/flail_template.hpp"
#include "weapons/gauntlet/gauntlet_template.hpp"
#include "weapons/grappling_hook/grappling_hook_template.hpp"
#include "weapons/guitar/guitar_template.hpp"
#include "weapons/gun/gun_template.hpp"
#include "weapons/hammer/hammer_template.hpp"
#include "weapons/harp/harp_template.hpp"
#include "weapons/ice_cream/ice_cream_template.hpp"
#include "weapons/iron_hand/iron_hand_template.hpp"
#include "weapons/katana/katana_template.hpp"
#include "weapons/lamp/lamp_template.hpp"
#include "weapons/lance/lance_template.hpp"
#include "weapons/laser_sword/laser_sword_template.hpp"
#include "weapons/lollipop/lollipop_template.hpp"
#include "weapons/magnet/magnet_template.hpp"
#include "weapons/paintbrush/paintbrush_template.hpp"
#include "weapons/pickaxe/pickaxe_template.hpp"
#include "weapons/portal_gun/portal_gun_template.hpp"
#include "weapons/potion/potion_template.hpp"
#include "weapons/scepter/scepter_template.hpp"
#include "weapons/scythe/scythe_template.hpp"
#include "weapons/shield/shield_template.hpp"
#include "weapons/shuriken/shuriken_template.hpp"
#include "weapons/sniper/sniper_template.hpp"
#include "weapons/spear/spear_template.hpp"
#include "weapons/staff/staff_template.hpp"
#include "weapons/sword/sword_template.hpp"
#include "weapons/whip/whip_template.hpp"
#include "weapons/wheels/wheels_template.hpp"

namespace weapons {

namespace {

// The values are positional, in the order Range, Close, Escape, so reordering the bool fields of
// WeaponProfile would change every profile here without a compile error. kNone also serves as the
// answer for numbers outside the table.
constexpr WeaponProfile kNone{};
constexpr WeaponProfile kRange{true, false, false};
constexpr WeaponProfile kRangeEscape{true, false, true};
constexpr WeaponProfile kClose{false, true, false};
constexpr WeaponProfile kCloseEscape{false, true, true};

// One row per weapon: number, menu name, template builder (null until the family lands), profile.
// A new family fills in its builder here and nowhere else.
constexpr WeaponEntry kRows[] = {
    {1, "Sword", &swordTemplate, kCloseEscape},
    {2, "Spear", &spearTemplate, kClose},
    {3, "Bow", &bowTemplate, kRangeEscape},
    {4, "Crossbow", &crossbowTemplate, kRange},
    {5, "Cards", &cardsTemplate, kRangeEscape},
    {6, "Dagger", &daggerTemplate, kCloseEscape},
    {7, "Bazooka", &bazookaTemplate, kRangeEscape},
    {8, "Arm cannon", &armCannonTemplate, kRange},
    {9, "Boxing gloves", &boxingGlovesTemplate, kRangeEscape},
    {10, "Ice cream", &iceCreamTemplate, kClose},
    {11, "Boots", &bootsTemplate, kCloseEscape},
    {12, "Shuriken", &shurikenTemplate, kRangeEscape},
    {13, "Axe", &axeTemplate, kCloseEscape},
    {14, "Katana", &katanaTemplate, kCloseEscape},
    {15, "Bomb", &bombTemplate, kRange},
    {16, "Paintbrush", &paintbrushTemplate, kRange},
    {17, "Lance", &lanceTemplate, kClose},
    {18, "Circular saw", &circularSawTemplate, kClose},
    {19, "Hammer", &hammerTemplate, kCloseEscape},
    {20, "Guitar", &guitarTemplate, kRange},
    {21, "Potion", &potionTemplate, kRange},
    {22, "Shield", &shieldTemplate, kClose},
    {23, "Boomerang", &boomerangTemplate, kRange},
    {24, "Staff", &staffTemplate, kClose},
    {25, "Laser sword", &laserSwordTemplate, kRange},
    {26, "Harp", &harpTemplate, kRange},
    {27, "Whip", &whipTemplate, kClose},
    {28, "Gun", &gunTemplate, kRange},
    {29, "Grappling hook", &grapplingHookTemplate, kRangeEscape},
    {30, "Iron hand", &ironHandTemplate, kRange},
    {31, "Portal gun", &portalGunTemplate, kRangeEscape},
    {32, "Sniper", &sniperTemplate, kRange},
    {33, "Scythe", &scytheTemplate, kClose},
    {34, "Flail", &flailTemplate, kRange},
    {35, "Pickaxe", &pickaxeTemplate, kRange},
    {36, "Scepter", &scepterTemplate, kRange},
    {37, "Lollipop", &lollipopTemplate, kCloseEscape},
    {38, "Lamp", &lampTemplate, kRange},
    {39, "Gauntlet", &gauntletTemplate, kRange},
    {40, "Blades", &bladesTemplate, kRange},
    {41, "Magnet", &magnetTemplate, kNone},
    {42, "Battle axe", &battleAxeTemplate, kNone},
    {43, "Claws", &clawsTemplate, kNone},
    {44, "Double saber", &doubleSaberTemplate, kNone},
    {45, "Wheels", &wheelsTemplate, kNone},
};

// Counted from the rows, so it cannot drift from the table; the cast to int keeps comparisons with
// weapon numbers signed.
constexpr int kWeaponCount = static_cast<int>(std::size(kRows));

// Adding or removing a row has to go together with a change of kWeaponNumberMax, or the build
// stops here.
static_assert(kWeaponCount == core::settings::kWeaponNumberMax,
              "one row per weapon number the store accepts (1 to kWeaponNumberMax)");

// Catches gaps, duplicates and swapped rows at compile time. If rows 4 and 5 changed places, i = 3
// would find number 5 where 4 is expected and the result would be false. The builder is not
// checked, so a row with a null builder still passes.
constexpr bool numberedInOrder() {
  for (int i = 0; i < kWeaponCount; ++i)
    if (kRows[i].number != i + 1 || kRows[i].name.empty()) return false;
  return true;
}
// weaponEntry relies on this when it indexes by number - 1 without comparing the row's own number.
static_assert(numberedInOrder(), "row i holds weapon number i + 1, with its name");

}  // namespace

// The span views a constant array that lives as long as the program, so callers may keep it, and
// pointers to its entries, without owning anything.
std::span<const WeaponEntry> weaponTable() { return kRows; }

const WeaponEntry* weaponEntry(int number) {
  // Both ends are checked before the subtraction: 0 or a negative number would index before the
  // array. With 45 rows, 45 reads index 44 and 46 gives null.
  if (number < 1 || number > kWeaponCount) return nullptr;
  return &kRows[number - 1];
}

WeaponProfile weaponProfile(int number) {
  const WeaponEntry* e = weaponEntry(number);
  // An unknown number gets the same all-false profile as a row that uses kNone, so a caller that
  // must tell them apart has to ask weaponEntry.
  return e ? e->profile : kNone;
}

// Only tests the builder pointer and does not call it, so asking registers no template.
bool weaponBuilt(int number) {
  const WeaponEntry* e = weaponEntry(number);
  return e && e->build;
}

// Always has a template to return, so callers need no null check; one that must know whether it
// got the weapon's own template asks weaponBuilt.
const platform::Template& weaponTemplate(int number) {
  const WeaponEntry* e = weaponEntry(number);
  if (e && e->build) return e->build();
  // Both cases end with the sword but log differently: a row without a builder is an expected
  // state and logs as info, while a number outside the table, such as 0 or 46, logs a warning.
  if (e)
    platform::log::info("weapon table: weapon not built yet, equipping the sword instead: ", number);
  else
    platform::log::warning("weapon table: no weapon of number ", number);
  // Calls the sword's builder directly rather than through its row, so the fallback does not
  // depend on a table lookup.
  return swordTemplate();
}

}  // namespace weapons
