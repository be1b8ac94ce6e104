#pragma once
// Pulls a fighter's body back towards an attraction point while it is off screen, in the fights
// where nothing else brings it back: with gravity off, and in two-player survival. The component
// that pulls (`RegroupScript`, this one or another) is switched on when this object's sprite
// leaves every camera's view and off when it is seen again.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class RigidBody;
}

namespace core {

class GameManager;

class Regroup : public platform::Component {
 public:
  Regroup* RegroupScript = nullptr;     // the component that pulls; may be this one
  GameManager* gManag = nullptr;        // the store, found when it starts
  platform::RigidBody* corps = nullptr;  // the body to pull
  platform::Vec2 dirAttir;              // the attraction point, world metres

  static constexpr float kPull = 40.0f;  // impulse per step, towards the attraction point

  void onStart() override;
  void onStep() override;
  void onBecameInvisible() override;
  void onBecameVisible() override;
};

}  // namespace core
