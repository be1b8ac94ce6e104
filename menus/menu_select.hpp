#pragma once
// MenuSelect: the colour, weapon and accessory pickers of the two fighter sides. The menu reads
// and writes its flags: one colour for the whole fighter, per slot, and what each side's list
// shows. The lists themselves, their picks and the previews they rebuild come with the pickers;
// until then the rebuild operations leave the previews as the colour codes drew them.
#include "platform/runtime/component.hpp"

namespace menus {

class MenuSelect : public platform::Component {
 public:
  bool COLOR_ALL_1 = false, COLOR_ALL_2 = false, COLOR_ALL_3 = false, COLOR_ALL_4 = false;  // per slot
  int SelectionType = 0;   // right list: 0 colours, 1 weapons, 2 accessories
  int SelectionType1 = 0;  // left list, the same

  // The one-colour flag of slot 0 to 3.
  bool& colorAll(int slot);

  // Rebuild the accessory and weapon previews of one slot (blue, red, green, purple: slots 1 to 4).
  void InstanteSkinBlue() {}
  void InstanteSkinRed() {}
  void InstanteSkinGreen() {}
  void InstanteSkinPurple() {}
  void InstanteWeaponBlue() {}
  void InstanteWeaponRed() {}
  void InstanteWeaponGreen() {}
  void InstanteWeaponPurple() {}
};

}  // namespace menus
