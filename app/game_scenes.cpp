#include "app/game_scenes.hpp"

#include "platform/runtime/world.hpp"

namespace app {

// Each scene library adds its registration call here (and its target to app/CMakeLists.txt).
int registerGameScenes(platform::World& /*world*/) {
  int registered = 0;
  return registered;
}

}  // namespace app
