#pragma once
// searchSprite, a debugging aid: each frame in which its key goes down it logs, for every sprite
// in the scene, the object's name when the sprite shows the same picture as its own (the same
// shape, size and texture; there are no image files), or a fixed line otherwise.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Sprite;
}

namespace core {

class searchSprite : public platform::Component {
 public:
  platform::Ref<platform::Sprite> sprite;  // its own sprite

  void onCreated() override;
  void onFrame() override;
};

}  // namespace core
