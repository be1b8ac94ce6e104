#pragma once
// The power base. A controller holds its powers through this base and starts them with activated;
// a power is switched off in its template and runs its per-step work only while activated.
#include "platform/runtime/component.hpp"

namespace core {

class PlayerDirection;

class ABILITY_CLASS : public platform::Component {
 public:
  // Starts the power for `duration` physics steps for `owner`; `variant` is the controller's
  // TypeWeapon, `team` the owner's team (0 to 3).
  virtual void activated(int duration, PlayerDirection* owner, int variant, int team) = 0;
};

}  // namespace core
