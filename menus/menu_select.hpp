#pragma once
// MenuSelect: the colour, weapon and accessory pickers of the two fighter sides, and the copies
// of the chosen weapon and accessory on the two previews.
//
// Beside each preview the menu's touch handler opens a scrolling list in one of three modes
// (colours, weapons, accessories). A tap on a list item - the touch ends on the item it began on,
// and the item moved less than a squared 0.2 m meanwhile (a drag moves the items and picks
// nothing) - chooses a colour for the whole fighter or a brush, a weapon or an accessory, or buys
// a locked one. With a brush, a tap on a part of the preview paints that part.
//
//   menu_select.cpp           touches, picks and purchases
//   menu_select_previews.cpp  the weapon and accessory copies on the previews
//
// The component must start before the MenuManager: a touch that ends on a list item switches the
// menu's own touch handling off before the menu reads the same touch.
#include <string>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
class ScrollView;
}  // namespace platform

namespace menus {

class MenuManager;

class MenuSelect : public platform::Component {
 public:
  using ObjectRef = platform::Ref<platform::SceneObject>;

  platform::Ref<MenuManager> menuManag;
  ObjectRef playerParent_2;  // what the last touch began on, on the right side (item or preview part)
  ObjectRef playerParent_1;  // the same on the left side
  platform::Vec3 pos1;       // world position of playerParent_1 when pressed
  platform::Vec3 pos2;       // and of playerParent_2
  int SelectionType = 0;     // right list: 0 colours, 1 weapons, 2 accessories
  int SelectionType1 = 0;    // left list, the same
  bool COLOR_ALL_4 = false, COLOR_ALL_3 = false, COLOR_ALL_2 = false, COLOR_ALL_1 = false;  // per player
  std::string col_4, col_3, col_2, col_1;  // last picked colour per player; empty: the code's first
  ObjectRef tete2, corps2;   // head and body of the right preview
  ObjectRef tab2;            // the right list's item holder: item n is child n + 1
  ObjectRef tete1, corps1, tab1;  // the same on the left
  int reset2 = 0;            // frames the right list is still put back to backup2
  platform::Ref<platform::ScrollView> scroll2;
  float backup2 = 1.0f;      // the right list's vertical position at start
  int reset1 = 0;
  platform::Ref<platform::ScrollView> scroll1;
  float backup1 = 1.0f;

  // The one-colour flag of slot 0 to 3.
  bool& colorAll(int slot);

  // The two touch handlers: at the start and at the end of a touch, screen pixels.
  void notePressedPreview(float x, float y);
  void handleItemPick(float x, float y);

  // Rebuild the accessory and the weapon copy of player 1 to 4 (blue, red, green, purple).
  void InstanteSkinBlue();
  void InstanteSkinRed();
  void InstanteSkinGreen();
  void InstanteSkinPurple();
  void InstanteWeaponBlue();
  void InstanteWeaponRed();
  void InstanteWeaponGreen();
  void InstanteWeaponPurple();
  // Players 1 and 2 and their colour icons.
  void inst();
  // Places a weapon copy by the weapon table and shows it; side 1 is the left preview, 0 the right.
  void SetWeapon(platform::SceneObject* copy, int weaponNumber, int side);
  // Places an accessory copy by the accessory table.
  void SetSkin(platform::SceneObject* copy, int accessoryNumber);
  // Local position (x, y, 0), local scale (scale, scale, 0), world rotation `angle` degrees.
  static void setObjDimension(platform::SceneObject* target, float x, float y, float scale, float angle);

  void onStart() override;
  void onFrame() override;

 private:
  platform::SceneObject* hitAt(float x, float y) const;
  void pickOnSide(platform::SceneObject& hit, bool right);
  void pickColour(platform::SceneObject& hit, bool right);
  void paintPart(platform::SceneObject& hit);
  bool buy(int kind, int index, int side);
  void showSetupWhenListsClosed(int dropdownIndex);  // -1: no dropdown
  // The copies: the old one cleared, then child 0 / child 1 of `item` copied when there is one.
  void placeWeaponCopy(platform::SceneObject* body, platform::SceneObject* item, int weaponNumber, int side);
  void placeSkinCopy(platform::SceneObject* head, platform::SceneObject* item, int accessoryNumber);
  void rebuildSkin(int player);
  void rebuildWeapon(int player);
  platform::SceneObject* listItem(const ObjectRef& tab, int number) const;
};

}  // namespace menus
