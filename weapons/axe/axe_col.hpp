#pragma once
// The axe's striking area: while the leap runs, the first entry of ground (either ground tag) or
// of a fighter's body part into it sets off the leap's blast, if the leap allows one yet.
#include "platform/runtime/component.hpp"

namespace weapons {

class AxeExplosion;

class AxeCol : public platform::Component {
 public:
  AxeExplosion* axeAbility = nullptr;  // the power (template)

  void onTriggerBegin(platform::Collider& other) override;
};

}  // namespace weapons
