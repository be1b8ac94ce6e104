#pragma once
// charManip: keeps the two menu previews near their home. A preview pushed outside a box of the
// screen's width / 6.5 by its height / 3 (in its parent's units) moves back towards its local
// origin by a factor 1.05 per frame and per axis until it is inside again.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace menus {

class charManip : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> objectGauche;  // the left preview
  platform::Ref<platform::SceneObject> objectDroite;  // the right preview

  void onFrame() override;
};

}  // namespace menus
