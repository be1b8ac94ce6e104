#pragma once
// The menu scene (scene 0), where the game starts: the settings store and the ad service (kept
// across loads by their first copies), the camera, the backdrops and the logo, the main page with
// the six mode cards and the editor button, the set-up page (the two fighter sides, the map
// selector, the options and the start button), the level and gold bar, and the covers of scene
// changes, all wired to the menu controller (menus::MenuManager).
namespace platform {
class World;
}

namespace scenes::menu {

// Builds the scene's objects into `world` (the scene's builder).
void buildMenuScene(platform::World& world);
// Registers the menu scene with the world, and the menu's consent panel with the consent gate.
void registerMenuScene(platform::World& world);

}  // namespace scenes::menu
