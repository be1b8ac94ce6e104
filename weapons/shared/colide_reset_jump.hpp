#pragma once
// A growth pick-up, taken once: a collider on layer 9 or 11 (the first team's weapon layer, the
// second team's body layer) entering it switches the pick-up off and makes every body under that
// collider's fighter kGrowth times bigger in x and y. It is not undone.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace weapons {

class ColideResetJump : public platform::Component {
 public:
  bool mutation = true;                          // not yet taken
  platform::Ref<platform::SceneObject> Stickman; // the part that took it

  static constexpr float kGrowth = 1.3f;

  void onTriggerBegin(platform::Collider& other) override;
  void Bigger();
};

}  // namespace weapons
