/*
 * Connects the fight set-up to the map editor's saved files. Loading a map keeps its data in the
 * shared SaveData::current and returns a plain tile list; preparing a created tile then looks up
 * its full record there by the same index. So loadMap has to come before prepareTile, and the list
 * order must not change in between.
 */
#include "scenes/fight/editor_map_source.hpp"

#include "editor/map_file_store.hpp"
#include "editor/save_data.hpp"
#include "editor/adapt_sprite.hpp"
#include "editor/tile.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace scenes::fight {

std::vector<std::string> EditorMapSource::listMaps() {
  map_files::ensureMapsFolder();
  std::vector<std::string> names;
  for (const map_files::MapFileEntry& entry : map_files::listMapFiles()) names.push_back(entry.bareName);
  return names;
}

std::optional<std::vector<core::UserMapTile>> EditorMapSource::loadMap(std::string_view name) {
  std::shared_ptr<SaveData> data = MapFileStore::LoadTile(name);
  if (!data) return std::nullopt;
  // Set only after a successful read: a failed load returns nullopt and leaves the previously
  // loaded map current.
  SaveData::current = data;
  std::vector<core::UserMapTile> tiles;
  tiles.reserve(data->tiles.size());
  for (const std::shared_ptr<TileData>& t : data->tiles) {
    if (!t) {
      tiles.push_back({-1, {}, {}, 0.0f});  // keeps the indexes of the stored list; no template has -1
      continue;
    }
    tiles.push_back({t->id, {t->scale[0], t->scale[1]}, {t->position[0], t->position[1]}, t->rotation});
  }
  return tiles;
}

void EditorMapSource::prepareTile(platform::SceneObject& tile, std::size_t index) {
  auto* component = tile.getComponent<editor::Tile>();
  if (!component) return;
  // An index past the end or an empty record leaves the component's own tileData as it was.
  if (SaveData::current && index < SaveData::current->tiles.size() && SaveData::current->tiles[index])
    component->tileData = SaveData::current->tiles[index];
  // Runs after the record is attached, so that it can work from the loaded data.
  component->Test();
}

void EditorMapSource::switchOffTileSizers(platform::World& world) {
  for (editor::adaptSprite* sizer : world.findObjectsOfType<editor::adaptSprite>(true)) sizer->setEnabled(false);
}

}  // namespace scenes::fight
