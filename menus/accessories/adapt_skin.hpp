#pragma once
// adaptSkin: on an accessory copy of a menu preview, follows the preview head's colour every
// frame: sp[0] takes the head's colour and, when iron is set, sp[1] the derived tone of it.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Sprite;
}

namespace menus::accessories {

class adaptSkin : public platform::Component {
 public:
  platform::Ref<platform::Sprite> tete;  // the preview head whose colour is followed
  std::vector<platform::Sprite*> sp;     // the accessory's pictures, in its own tree: [0] head colour, [1] tone
  bool iron = false;                     // two colours: sp[1] takes the derived tone

  void onFrame() override;
};

}  // namespace menus::accessories
