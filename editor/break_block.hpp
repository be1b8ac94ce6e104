#pragma once
// breakBlock: a hard hit (relative speed squared above 850) frees a frozen block: every constraint
// of its body goes, so in play it falls and turns.
#include "platform/runtime/component.hpp"

namespace platform {
class RigidBody;
}

namespace editor {

class breakBlock : public platform::Component {
 public:
  platform::RigidBody* rb = nullptr;  // the tile's body (same template tree)

  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace editor
