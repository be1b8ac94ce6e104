#pragma once
// The power base. A controller holds its powers through this base and starts them with activated;
// a power is switched off in its template and runs its per-step work only while activated.
//
// activated is the one entry point: it counts the start and notes whether the power was switched
// on by it, then runs the power's own start (onActivated). The count lets the weapon catalogue and
// the family tests see that a release really started a power, whatever the power does.
#include "platform/runtime/component.hpp"

namespace core {

class PlayerDirection;

class ABILITY_CLASS : public platform::Component {
 public:
  // Starts the power for `duration` physics steps for `owner`; `variant` is the controller's
  // TypeWeapon (or the power number, where a family says so), `team` the owner's team (0 to 3).
  void activated(int duration, PlayerDirection* owner, int variant, int team) {
    ++activations_;
    onActivated(duration, owner, variant, team);
    switchedOnByLastStart_ = enabled();
  }

  // How many times activated has run since the power was made.
  int activations() const { return activations_; }
  // Whether the power was switched on when its last activated returned.
  bool switchedOnByLastStart() const { return switchedOnByLastStart_; }

 protected:
  // The power's own start (arguments as activated's).
  virtual void onActivated(int duration, PlayerDirection* owner, int variant, int team) = 0;

 private:
  int activations_ = 0;
  bool switchedOnByLastStart_ = false;
};

}  // namespace core
