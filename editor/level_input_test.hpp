#pragma once
// LevelInputTest: turns the editor scene's tiles into the current map and a map file, and a map
// file back into tiles.
#include <memory>
#include <string_view>
#include <vector>

#include "editor/tile_data.hpp"
#include "platform/runtime/component.hpp"

namespace platform {
struct Template;
}

namespace editor {

class Tile;

class LevelInputTest : public platform::Component {
 public:
  std::shared_ptr<TileData> tile;                     // unused
  std::vector<Tile*> cim;                             // the tiles found by the last Save (valid until the next frame)
  std::vector<const platform::Template*> TilePrefab;  // tile templates by TileData id

  // Stores every tile of the scene as the current map and writes it under `name`. False when the
  // file was not written (the current map then already holds the scene's tiles).
  bool Save(std::string_view name);
  // Replaces the scene's tiles by those of the file `name`. False, with nothing changed, when the
  // file yields no map. Records whose template does not exist are skipped with a log line.
  bool Load(std::string_view name);
  void DestroyExistingTiles();

  // The template of a record, or null (logged) for an id outside TilePrefab or a missing record.
  const platform::Template* templateFor(const TileData* record, std::size_t index) const;
};

}  // namespace editor
