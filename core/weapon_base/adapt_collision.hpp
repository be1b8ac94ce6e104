#pragma once
// Lets a projectile collide with walls when the rule option asks for it: 0.02 s after creation it
// moves an object on a team's weapon layer to the same team's powered layer (the weapon layers
// pass through ground, the powered layers do not). Any other layer is left alone.
#include "platform/runtime/component.hpp"

namespace core {

class AdaptCollision : public platform::Component {
 public:
  // The layer step; runs once by a delayed call.
  void AdaptLayer();

  void onCreated() override;
};

}  // namespace core
