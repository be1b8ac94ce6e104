#pragma once
// Gives the energy shield its team colour each time it appears, read from the shield's own layer
// (the team's weapon layer, set when the fighter joins its team).
#include "platform/runtime/component.hpp"

namespace platform {
class Sprite;
}

namespace core {

struct ColorSheme;

class ColorShield : public platform::Component {
 public:
  platform::Sprite* sp = nullptr;        // the shield's sprite
  const ColorSheme* colTeam = nullptr;   // colours by team, 0 to 3

  void onEnabled() override;
};

}  // namespace core
