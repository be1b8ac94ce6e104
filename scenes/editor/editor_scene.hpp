#pragma once
// The map editor scene (scene 2): the settings store, the editor camera with its test-play follow,
// the grid, the cursor, the selection marker and box, the test fighter at its start pose, the map
// file listing, and the editor's controls: tool buttons, the tile palette, zoom, play and stop,
// the map bar (new, save, load, delete with its confirmation) and the way back to the menu.
namespace platform {
class World;
}

namespace scenes::editor_scene {

inline constexpr int kSceneNumber = 2;

void buildEditorScene(platform::World& world);
void registerEditorScene(platform::World& world);

}  // namespace scenes::editor_scene
