#pragma once
// Unlockables: the unlock flags of the weapons and the accessories, kept in the save-game store.
// The menu loads them each time it starts (CalcStart) and writes them back when a fight starts
// (SaveSkin, then SaveWeapon), so the fight's weapon choice always finds the weapon flags, at
// least numWeapon long. Entry i of `weapon` is weapon number i + 1; entry i of `skin` is
// accessory number i + 1 (accessory 1 is none). The shop, its prices and lock icons come with the
// pickers.
#include <vector>

#include "platform/runtime/component.hpp"

namespace menus {

class Unlockables : public platform::Component {
 public:
  std::vector<bool> weapon;  // weapon unlock flags
  std::vector<bool> skin;    // accessory unlock flags
  int numWeapon = 0;         // length of both arrays
  int unlockedWeapon = 0;    // highest weapon index open by default
  int unlockedSkin = 0;      // highest accessory index open by default

  // Loads both arrays: an absent entry gives indexes 0 to the default-unlocked one open; a
  // shorter stored array is padded with locked entries to numWeapon; a longer one is kept whole.
  // Writes nothing.
  void CalcStart();
  void SaveWeapon();  // writes the whole weapon array
  void SaveSkin();    // writes the whole accessory array
};

}  // namespace menus
