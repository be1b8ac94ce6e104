#pragma once
// The base of the effect link. A power looks it up on each effect or projectile it creates and
// calls Init once, right after creating it; Effect is the one implementation.
#include "platform/runtime/component.hpp"

namespace platform {
class RigidBody;
}

namespace core {

class PlayerDirection;

class EFFECT_CLASS : public platform::Component {
 public:
  // Links the new effect to `body` (usually the weapon body) and turns it towards `owner`'s `team`.
  virtual void Init(platform::RigidBody* body, PlayerDirection* owner, int team) = 0;
};

}  // namespace core
