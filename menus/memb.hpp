#pragma once
// memb: on each body part of a menu preview: which character of the player's colour code the
// part shows, so a brush tap on the part recolours that character.
#include "platform/runtime/component.hpp"

namespace menus {

class memb : public platform::Component {
 public:
  int num = 0;  // index into the colour-code string
};

}  // namespace menus
