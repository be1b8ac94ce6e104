#pragma once
// map: marks a map preview object of the menu with the map number it shows (0-41 built in, 21
// the random choice, -1 and -2 the survival grounds). The map selector shows the previews whose
// number is chosen and hides the others.
#include "platform/runtime/component.hpp"

namespace menus {

class map : public platform::Component {
 public:
  int MapNum = 0;          // the map number this preview shows
  int LevelADebloquer = 0; // a level set with the scene; nothing reads it
};

}  // namespace menus
