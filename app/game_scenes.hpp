#pragma once
// The game's scenes (menu 0, fight 1, editor 2), registered with the world at start-up.
namespace platform {
class World;
}

namespace app {

// Registers every game scene; returns how many it registered (0 while none exists yet, and the
// program then shows the demo scene).
int registerGameScenes(platform::World& world);

}  // namespace app
