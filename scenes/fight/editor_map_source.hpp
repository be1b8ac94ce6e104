#pragma once
// The fight's way to the user's map files: the map store's listing and reader.
//
// The editor's tile component and tile sizers are not built yet: until they are, prepareTile and
// switchOffTileSizers do nothing, and the fight scene hands GameBegin no tile templates, so a user
// map is replaced by plain ground (logged).
#include "core/fight/game_begin.hpp"

namespace scenes::fight {

class EditorMapSource : public core::UserMapSource {
 public:
  std::vector<std::string> listMaps() override;
  std::optional<std::vector<core::UserMapTile>> loadMap(std::string_view name) override;
  void prepareTile(platform::SceneObject& tile, std::size_t index) override;
  void switchOffTileSizers(platform::World& world) override;
};

}  // namespace scenes::fight
