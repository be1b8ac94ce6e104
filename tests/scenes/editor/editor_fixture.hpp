#pragma once
// The editor scene in a fresh world and data folder, with helpers that touch it at world points.
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_manag.hpp"
#include "editor/map_file_store.hpp"
#include "editor/save_data.hpp"
#include "editor/tile.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/editor/editor_scene.hpp"
#include "scenes/registry/register_scenes.hpp"
#include "scenes/tiles/tile_templates.hpp"
#include "tests/support/harness.hpp"

namespace editor_test {

// Writes a map file of the given tiles (id, scale, position) under `name` before the scene lists them.
inline void writeMap(const std::string& name, const std::vector<TileData>& tiles) {
  SaveData::current = std::make_shared<SaveData>();
  for (const TileData& t : tiles) SaveData::current->tiles.Add(std::make_shared<TileData>(t));
  ASSERT_TRUE(MapFileStore::Save(name));
}

struct EditorScene {
  std::unique_ptr<test_support::Harness> h;
  editor::EditorManag* e = nullptr;

  // `before` runs in the fresh data folder before the scene loads (to put map files there).
  template <class Before>
  explicit EditorScene(Before before) : h(std::make_unique<test_support::Harness>()) {
    before();
    scenes::registerScenes(h->world());
    h->loadScene(scenes::editor_scene::kSceneNumber);
    e = h->world().findObjectOfType<editor::EditorManag>();
    h->steps(40);  // past the opening cover and the first listing
  }
  EditorScene() : EditorScene([] {}) {}

  platform::World& world() { return h->world(); }
  platform::Vec2 screen(platform::Vec2 w) const { return e->camSettings->worldToScreenPoint(w); }
  void tap(platform::Vec2 w) {
    h->input().script().tap(0, screen(w));
    h->steps(2);
  }
  void drag(platform::Vec2 from, platform::Vec2 to, int moves = 6) {
    const int frames = h->input().script().drag(0, screen(from), screen(to), moves);
    h->steps(frames);
  }
  // A tile made from template `id`, placed as the editor would place it.
  editor::Tile* place(int id, platform::Vec2 at, platform::Vec2 scale = {5.0f, 2.5f}) {
    platform::SceneObject* o = world().instantiate(*scenes::tiles::tileTemplates()[static_cast<std::size_t>(id)],
                                                   {at.x, at.y, 0.0f});
    if (id < 8) o->transform().setLocalScale({scale.x, scale.y, 0.0f});
    return o->getComponent<editor::Tile>();
  }
  std::vector<editor::Tile*> tiles() const { return h->world().findObjectsOfType<editor::Tile>(); }
  // Runs frames until the delayed map operations have run.
  void settle() { h->steps(30); }
};

}  // namespace editor_test
