#pragma once
// RemoveAds: the no-ads switch. OnRemoveAds stores the no-ads entry for good (its presence is
// what the ad service and the rewards test) and writes the preferences store out at once, so the
// switch survives the app being closed before the next save. The ads control hides at the next
// start of the menu.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace menus {

class RemoveAds : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> adsButton;  // the control that offers to switch ads off

  void OnRemoveAds();
  void onStart() override;
};

}  // namespace menus
