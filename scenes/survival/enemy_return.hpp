#pragma once
// EnemyReturn: brings the hidden survival enemies back. An enemy is hidden after each revival;
// while it is hidden and its portal is off, the portal is put on the ground ahead of the player
// (behind, when there is a gap ahead) and switched on, and the portal's timed swap shows the
// enemy there 30 physics steps later.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class SceneObject;
}

namespace scenes::survival {

class EnemyReturn : public platform::Component {
 public:
  struct Entry {
    platform::Ref<platform::SceneObject> enemy;   // the enemy's root
    platform::Ref<platform::SceneObject> portal;  // its portal (an appTimeOrCol showing the enemy)
  };
  std::vector<Entry> enemies;
  platform::Ref<platform::SceneObject> anchor;  // follows the player (a score marker)
  float ahead = 14.0f;                          // metres from the anchor
  float height = 3.0f;                          // portal height above the ground found

  void onStep() override;
};

}  // namespace scenes::survival
