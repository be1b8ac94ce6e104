#pragma once
// A portal shot's landing: on its first solid contact (or after `flightSteps` in the air) the shot
// goes, and its portal opens where it came to rest, switched on afresh. The switch waits for the
// next step, so that the contact's other receivers still see the shot.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace weapons {

class PortalOpener : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> portal;  // the portal this shot opens (template)
  int flightSteps = 0;                          // longest flight before it opens where it is (template)

  void onEnabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

 private:
  void open();
  int left_ = 0;
  bool landed_ = false;
};

}  // namespace weapons
