#pragma once
// The receiver of a team colour, placed on parts of effect templates (SpriteColTeam and
// ParticleColTeam); Effect holds its receivers through this base.
#include "platform/runtime/component.hpp"

namespace core {

class COLOR_WEAPON : public platform::Component {
 public:
  // Takes the colour of `team` (0 to 3) from its colour table.
  virtual void InitColor(int team) = 0;
};

}  // namespace core
