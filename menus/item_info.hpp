#pragma once
// ItemInfo: one item of a picker list. As a colour item it stands for a colour-code character
// and shows that colour; as a weapon or accessory item it stands for the number `num` and shows
// its picture (child 0 the weapon, child 1 the accessory). An item without a colour (`add`) is
// hidden in colour mode. The item colours itself each time its list opens.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Sprite;
}

namespace menus {

class MenuSelect;

class ItemInfo : public platform::Component {
 public:
  int num = 0;                           // weapon number (0 random) or accessory number (1 none)
  char16_t chara = u'-';                 // colour-code character of the colour item
  platform::Ref<MenuSelect> ms;          // the picker
  platform::Ref<platform::Sprite> im;    // the item's background; its own sprite when not set
  bool add = false;                      // no colour: hidden in colour mode
  bool player1 = false;                  // belongs to the left list

  void SetOriginalColor();  // the background takes the colour of `chara`
  void SetSameColor();      // the background of a picture item

  void onCreated() override;
  void onEnabled() override;
};

}  // namespace menus
