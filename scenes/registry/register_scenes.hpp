#pragma once
// Every scene of the game that exists, registered with the world in one place.
namespace platform {
class World;
}

namespace scenes {

// Registers the game's scenes: the menu (scene 0, where the game starts), the fight (1) and the
// map editor (2); returns how many.
int registerScenes(platform::World& world);

}  // namespace scenes
