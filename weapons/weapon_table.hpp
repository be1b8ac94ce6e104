#pragma once
// The one weapon-number table: weapon number (1 to 45) -> template, menu name and the computer
// fighters' weapon profile. The menu, the fight set-up and the bots all read it; core/ never
// switches on a weapon number.
//
// A weapon whose family is not built yet still has its names and profile; asking for its template
// gives the sword (with a log line), so every number equips something.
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

struct WeaponEntry {
  int number = 0;                       // 1-based weapon number
  std::string_view templateName;        // the template's registered name
  std::string_view displayName;         // the menu's name
  WeaponProfile profile;                // the bots' profile
  const platform::Template& (*build)() = nullptr;  // registers and returns the template; null: not built yet
};

// Every weapon, in number order (entry i is weapon i + 1).
std::span<const WeaponEntry> weaponTable();
// The entry of a weapon number, or null outside 1 to 45.
const WeaponEntry* weaponEntry(int number);
// The profile of a weapon number; none for 0, 41 to 45 and any unknown number.
WeaponProfile weaponProfile(int number);
// The template of a weapon number. A weapon not built yet, or an unknown number, gives the sword
// and a log line.
const platform::Template& weaponTemplate(int number);
// Whether the weapon's own template exists (false: weaponTemplate falls back to the sword).
bool weaponBuilt(int number);

}  // namespace weapons
