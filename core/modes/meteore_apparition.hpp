#pragma once
// MeteoreApparition: drops meteors near itself. When it starts it takes the scene's meteor object
// out of its parent and makes a pool of switched-off copies of it; every `fireTime` seconds, while
// the dropper is active in the scene, the first free copy is placed at the meteor height above a
// random offset from the dropper and switched on. With every copy in use a drop does nothing.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace core {

class MeteoreApparition : public platform::Component {
 public:
  platform::Vec2 blocPoolPosition{10.0f, 3.0f};  // not read
  float fireTime = 10.0f;                        // seconds between drops, and before the first
  platform::SceneObject* bloc = nullptr;         // the scene object copied for each meteor
  float MinPosition = 0.0f;                      // range of x offsets from the dropper, metres
  float MaxPosition = 0.0f;
  int pooledAmount = 3;                          // copies in the pool
  float xpos = 0.0f;                             // the drawn offset, metres
  std::vector<platform::Ref<platform::SceneObject>> blocPool;
  bool Enable = false;                           // not read

  void onStart() override;
  void CreaMeteore();  // one drop
};

}  // namespace core
