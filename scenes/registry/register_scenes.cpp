/*
 * Hands the world to the menu, fight and editor registrars in turn. The count is kept by hand, one
 * increment per call.
 */
#include "scenes/registry/register_scenes.hpp"

#include "scenes/editor/editor_scene.hpp"
#include "scenes/fight/fight_scene.hpp"
#include "scenes/menu/menu_scene.hpp"

namespace scenes {

int registerScenes(platform::World& world) {
  int count = 0;
  scenes::menu::registerMenuScene(world);
  ++count;
  scenes::fight::registerFightScene(world);
  ++count;
  scenes::editor_scene::registerEditorScene(world);
  ++count;
  return count;
}

}  // namespace scenes
