#pragma once
// SetTextOrder: gives a renderer its drawing order when the scene starts, so text labels drawn in
// the world come in front of the sprites around them.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Renderable;
}

namespace core {

class SetTextOrder : public platform::Component {
 public:
  platform::Ref<platform::Renderable> mRend;  // the renderer to order
  int ord = 0;                                // its drawing order (higher covers lower)

  void onStart() override;
};

}  // namespace core
