#pragma once
// ConnectedBlock: notes (once, with a log line) that the block has touched ground.
#include "platform/runtime/component.hpp"

namespace editor {

class ConnectedBlock : public platform::Component {
 public:
  bool connected = false;

  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace editor
