#pragma once
// compSkin: ties an accessory that hangs physically to the head it is worn on: when it starts, its
// joint's connected body becomes the rigid body of the object's parent. The game's own accessories
// are pictures that follow the head without a body (they leave the fight's physics alone); this is
// for an accessory authored with a body and a joint of its own.
#include "platform/runtime/component.hpp"

namespace platform {
class Joint;
}

namespace menus::accessories {

class compSkin : public platform::Component {
 public:
  platform::Joint* hj = nullptr;  // the joint that holds the accessory, in its own tree

  void onStart() override;
};

}  // namespace menus::accessories
