#pragma once
// The fight scene (scene 1, used by every mode): the settings store, the camera with the fight and
// winner's cameras, the shared sound object, the sky, clouds, moons and map limits, four fighter
// slots at the spawn points (inactive until the slot set-up switches them on), the living-fighters
// list, the map set-up and countdown, the slot set-up, the level-fight data, the two on-screen
// sticks and the fight interface.
namespace platform {
class World;
}

namespace scenes::fight {

inline constexpr int kSceneNumber = 1;

// Builds the scene's objects into `world` (the scene's builder).
void buildFightScene(platform::World& world);
// Registers the fight scene with the world.
void registerFightScene(platform::World& world);

}  // namespace scenes::fight
