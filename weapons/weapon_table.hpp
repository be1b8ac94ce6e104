#pragma once
// The one weapon-number table: one registration row per weapon (number, menu name, template,
// computer fighters' profile), in weapon_table.cpp. The menu, the fight set-up and the bots all
// read it; core/ never switches on a weapon number. The number of rows is the weapon count, checked
// at compile time against the store's range of weapon numbers (core/game_settings.hpp).
//
// A weapon whose family is not built yet has its row without a template: asking for its template
// gives the sword as a stand-in (with a log line), so every number equips something.
#include <span>
#include <string_view>

namespace platform {
struct Template;
}

namespace weapons {

// How a computer fighter handles the weapon it faces (the bot brain's Range, Close, Escape).
struct WeaponProfile {
  bool Range = false;   // fire whenever a chase allows it
  bool Close = false;   // fire when near the target
  bool Escape = false;  // fire while avoiding
  constexpr bool operator==(const WeaponProfile&) const = default;
};

// One registration row.
struct WeaponEntry {
  int number = 0;                                  // weapon number, 1 to the row count
  std::string_view name;                           // the menu's name
  const platform::Template& (*build)() = nullptr;  // registers and returns the template; null: not built yet
  WeaponProfile profile;                           // the bots' profile
};

// Every weapon, in number order (entry i is weapon i + 1); its size is the weapon count.
std::span<const WeaponEntry> weaponTable();
// The entry of a weapon number, or null outside 1 to the weapon count.
const WeaponEntry* weaponEntry(int number);
// The profile of a weapon number; none for 0, 41 to 45 and any unknown number.
WeaponProfile weaponProfile(int number);
// The template of a weapon number. A weapon not built yet, or an unknown number, gives the sword
// and a log line.
const platform::Template& weaponTemplate(int number);
// Whether the weapon's own template exists (false: weaponTemplate gives the sword stand-in).
bool weaponBuilt(int number);

}  // namespace weapons
