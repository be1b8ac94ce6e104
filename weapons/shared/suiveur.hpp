#pragma once
// A marker that trails a target object: each step it closes `speed` x step length of the gap and
// settles `delay` units above the target. It is moved outright (its transform), not by physics.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace weapons {

class suiveur : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Joueur;  // the target, set by the code that owns the marker
  float xpos = 0.0f;                            // this step's horizontal speed, units per second
  float ypos = 0.0f;                            // this step's vertical speed, units per second
  float delay = 0.0f;                           // height kept above the target (template)
  float speed = 0.0f;                           // gain, per second (template)
  bool prefDev = false;                         // not read

  void onStep() override;
};

}  // namespace weapons
