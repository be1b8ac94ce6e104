#pragma once
// A blast that switches its push field on each time it is switched on.
#include "platform/runtime/component.hpp"

namespace weapons {

class explsionActiveKnockBack : public platform::Component {
 public:
  platform::SceneObject* KnockBack = nullptr;  // the push field (template)

  void onEnabled() override;
};

}  // namespace weapons
