#pragma once
// SaveData: a user map, the root record of its map file.
#include <memory>

#include "editor/tile_list.hpp"

class SaveData {
 public:
  TileList tiles;  // the placed tiles, in placement order (the one stored member)

  // The map in memory: being edited, or the one the fight built. Not stored; lives for the whole
  // run. Whoever needs it and finds it empty creates it first.
  static std::shared_ptr<SaveData> current;
};
