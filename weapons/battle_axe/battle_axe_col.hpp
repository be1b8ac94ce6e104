#pragma once
// On the axe's bodies: the throw's shock wave, raised once, on the first solid contact of the
// outward flight.
#include "platform/runtime/component.hpp"

namespace weapons {

class BattleAxeLaunch;

class BattleAxeCol : public platform::Component {
 public:
  BattleAxeLaunch* LaunchAbility = nullptr;  // (template)
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
