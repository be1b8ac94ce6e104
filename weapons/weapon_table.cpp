#include "weapons/weapon_table.hpp"

#include <array>
#include <string>

#include "platform/runtime/log.hpp"
#include "weapons/sword/sword_template.hpp"
#include "weapons/weapon_settings.hpp"

namespace weapons {

namespace {

constexpr WeaponProfile kNone{};
constexpr WeaponProfile kRange{true, false, false};
constexpr WeaponProfile kRangeEscape{true, false, true};
constexpr WeaponProfile kClose{false, true, false};
constexpr WeaponProfile kCloseEscape{false, true, true};

using Builder = const platform::Template& (*)();

struct Row {
  WeaponProfile profile;
  Builder build;
};

// By weapon number - 1; the names come from weapon_settings.hpp in the same order.
constexpr std::array<Row, settings::kWeaponCount> kRows = {{
    {kCloseEscape, &swordTemplate},  // 1 sword
    {kClose, nullptr},               // 2 spear
    {kRangeEscape, nullptr},         // 3 bow
    {kRange, nullptr},               // 4 crossbow
    {kRangeEscape, nullptr},         // 5 cards
    {kCloseEscape, nullptr},         // 6 dagger
    {kRangeEscape, nullptr},         // 7 bazooka
    {kRange, nullptr},               // 8 arm cannon
    {kRangeEscape, nullptr},         // 9 boxing gloves
    {kClose, nullptr},               // 10 ice cream
    {kCloseEscape, nullptr},         // 11 boots
    {kRangeEscape, nullptr},         // 12 shuriken
    {kCloseEscape, nullptr},         // 13 axe
    {kCloseEscape, nullptr},         // 14 katana
    {kRange, nullptr},               // 15 bomb
    {kRange, nullptr},               // 16 paintbrush
    {kClose, nullptr},               // 17 lance
    {kClose, nullptr},               // 18 circular saw
    {kCloseEscape, nullptr},         // 19 hammer
    {kRange, nullptr},               // 20 guitar
    {kRange, nullptr},               // 21 potion
    {kClose, nullptr},               // 22 shield
    {kRange, nullptr},               // 23 boomerang
    {kClose, nullptr},               // 24 staff
    {kRange, nullptr},               // 25 laser sword
    {kRange, nullptr},               // 26 harp
    {kClose, nullptr},               // 27 whip
    {kRange, nullptr},               // 28 gun
    {kRangeEscape, nullptr},         // 29 grappling hook
    {kRange, nullptr},               // 30 iron hand
    {kRangeEscape, nullptr},         // 31 portal gun
    {kRange, nullptr},               // 32 sniper
    {kClose, nullptr},               // 33 scythe
    {kRange, nullptr},               // 34 flail
    {kRange, nullptr},               // 35 pickaxe
    {kRange, nullptr},               // 36 scepter
    {kCloseEscape, nullptr},         // 37 lollipop
    {kRange, nullptr},               // 38 lamp
    {kRange, nullptr},               // 39 gauntlet
    {kRange, nullptr},               // 40 blades
    {kNone, nullptr},                // 41 magnet
    {kNone, nullptr},                // 42 battle axe
    {kNone, nullptr},                // 43 claws
    {kNone, nullptr},                // 44 double saber
    {kNone, nullptr},                // 45 wheels
}};

constexpr std::array<WeaponEntry, settings::kWeaponCount> makeTable() {
  std::array<WeaponEntry, settings::kWeaponCount> table{};
  for (size_t i = 0; i < table.size(); ++i) {
    table[i].number = static_cast<int>(i) + 1;
    table[i].templateName = settings::kWeaponNames[i].templateName;
    table[i].displayName = settings::kWeaponNames[i].displayName;
    table[i].profile = kRows[i].profile;
    table[i].build = kRows[i].build;
  }
  return table;
}

constexpr std::array<WeaponEntry, settings::kWeaponCount> kTable = makeTable();

}  // namespace

std::span<const WeaponEntry> weaponTable() { return kTable; }

const WeaponEntry* weaponEntry(int number) {
  if (number < 1 || number > settings::kWeaponCount) return nullptr;
  return &kTable[static_cast<size_t>(number - 1)];
}

WeaponProfile weaponProfile(int number) {
  const WeaponEntry* e = weaponEntry(number);
  return e ? e->profile : kNone;
}

bool weaponBuilt(int number) {
  const WeaponEntry* e = weaponEntry(number);
  return e && e->build;
}

const platform::Template& weaponTemplate(int number) {
  const WeaponEntry* e = weaponEntry(number);
  if (e && e->build) return e->build();
  if (e)
    platform::log::info(std::string(settings::kLogNotBuiltYet) + std::to_string(number));
  else
    platform::log::warning(std::string(settings::kLogNoSuchWeapon) + std::to_string(number));
  return swordTemplate();
}

}  // namespace weapons
