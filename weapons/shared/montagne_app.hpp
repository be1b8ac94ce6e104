#pragma once
// The seed of a mountain: when it lands on the ground (a collider on the ground layer enters its
// trigger), the mountain and its solid part (moved beside the seed when it is created) rise from
// the seed's place, upright, and the seed switches itself off.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace weapons {

class MontagneApp : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Montagne;           // the mountain (template)
  platform::Ref<platform::SceneObject> MontagneCollision;  // its solid part (template)

  void onCreated() override;
  void onTriggerBegin(platform::Collider& other) override;
};

}  // namespace weapons
