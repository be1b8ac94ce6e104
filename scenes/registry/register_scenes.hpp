#pragma once
// Every scene of the game that exists, registered with the world in one place.
namespace platform {
class World;
}

namespace scenes {

// Registers the scenes that exist (the menu, scene 0, where the game starts, and the fight, scene
// 1); returns how many.
int registerScenes(platform::World& world);

}  // namespace scenes
