#include "app/game_scenes.hpp"

#include "platform/runtime/world.hpp"
#include "scenes/registry/register_scenes.hpp"

namespace app {

// Every scene registers through scenes::registerScenes (hf_scenes).
int registerGameScenes(platform::World& world) { return scenes::registerScenes(world); }

}  // namespace app
