/*
 * Carries tiles between the scene, the current map and a map file. Saving rebuilds the list in
 * SaveData::current from the tiles found in the world and then has MapFileStore write it. Loading
 * goes the other way, creating an object from a template for each usable record. Both rely on the
 * shared SaveData::current, which must be in place before the tiles add themselves to it.
 */
#include "editor/level_input_test.hpp"

#include <string>

#include "editor/editor_settings.hpp"
#include "editor/map_file_store.hpp"
#include "editor/save_data.hpp"
#include "editor/tile.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/template.hpp"
#include "platform/runtime/world.hpp"

namespace editor {

namespace s = editor_settings;

bool LevelInputTest::Save(std::string_view name) {
  if (!SaveData::current) SaveData::current = std::make_shared<SaveData>();
  // The tiles add themselves again below, so a list left as it was would hold them twice after a
  // second save.
  SaveData::current->tiles.Clear();
  cim = world().findObjectsOfType<Tile>();
  for (Tile* t : cim) {
    t->OnSave();
    t->addToList();
  }
  return MapFileStore::Save(name);
}

const platform::Template* LevelInputTest::templateFor(const TileData* record, std::size_t index) const {
  if (!record) {
    platform::log::warning(std::string(s::kLogBadTileRecord) + std::to_string(index));
    return nullptr;
  }
  // The id is tested for its sign before it is used as an index; an empty palette slot counts as
  // unknown too.
  const bool known = record->id >= 0 && static_cast<std::size_t>(record->id) < TilePrefab.size() &&
                     TilePrefab[static_cast<std::size_t>(record->id)];
  if (!known) {
    platform::log::warning(std::string(s::kLogUnknownTile) + std::to_string(record->id));
    return nullptr;
  }
  return TilePrefab[static_cast<std::size_t>(record->id)];
}

bool LevelInputTest::Load(std::string_view name) {
  if (!SaveData::current) SaveData::current = std::make_shared<SaveData>();
  // Collected before anything is created, so the removal at the end cannot hit the new tiles.
  const std::vector<Tile*> before = world().findObjectsOfType<Tile>();
  std::shared_ptr<SaveData> map = MapFileStore::LoadTile(name);
  if (!map) return false;
  SaveData::current = map;
  // The records are held here while the map's list is emptied. addToList fills it again from the
  // created tiles, so skipped records drop out of the map.
  std::vector<std::shared_ptr<TileData>> records(map->tiles.begin(), map->tiles.end());
  map->tiles.Clear();

  std::vector<Tile*> created;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::shared_ptr<TileData>& r = records[i];
    const platform::Template* prefab = templateFor(r.get(), i);
    if (!prefab) continue;
    platform::SceneObject* o = world().instantiate(*prefab);
    Tile* t = o->getComponent<Tile>();
    if (!t) {
      world().destroy(o);
      continue;
    }
    t->tileData = r;
    o->transform().setPose({r->position[0], r->position[1], platform::random().range(-1.0f, 1.0f)}, r->rotation);
    o->transform().setLocalScale({r->scale[0], r->scale[1], 0.0f});
    created.push_back(t);
  }
  for (Tile* t : before) world().destroy(&t->object());
  for (Tile* t : created) t->addToList();
  return true;
}

void LevelInputTest::DestroyExistingTiles() {
  for (Tile* t : world().findObjectsOfType<Tile>()) world().destroy(&t->object());
}

}  // namespace editor
