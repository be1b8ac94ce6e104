#pragma once
// The fight's way to the user's map files: the map store's listing and reader, and the tile
// component that turns each created tile into its play physics.
#include "core/fight/game_begin.hpp"

namespace scenes::fight {

class EditorMapSource : public core::UserMapSource {
 public:
  std::vector<std::string> listMaps() override;
  // A record the file could not give (no TileData at its place) comes back with id -1, which no
  // template carries, so the set-up skips it with a log line and the indexes stay those of the file.
  std::optional<std::vector<core::UserMapTile>> loadMap(std::string_view name) override;
  void prepareTile(platform::SceneObject& tile, std::size_t index) override;
  void switchOffTileSizers(platform::World& world) override;
};

}  // namespace scenes::fight
