#pragma once
// appTimeOrCol: an object that turns into another: 30 physics steps after it is switched on, or at
// once on a solid contact, it switches itself off and shows `ObjectApparaitre` in its place (the
// survival scenes show their hidden enemies this way).
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class appTimeOrCol : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> ObjectApparaitre;  // shown in this object's place
  int time = 0;                                           // steps since switched on

  static constexpr int kSwapAfterSteps = 29;  // the swap comes in the step that finds this or more

  void onStep() override;
  void onDisabled() override;
  void onContactBegin(const platform::Contact& contact) override;

  void swap();
};

}  // namespace core
