#pragma once
// The bytes of a map file: one MS-NRBF stream whose root record is a SaveData.
//
// encode writes exactly this record layout, for n tiles in a list with room c:
//   header (root 1) | library 2 | SaveData 1 -> list 3 | list 3: _items -> 4, _size n, _version |
//   array 4 of length c: references 5..4+n, then c-n empty slots as one record |
//   TileData 5 with full member types, tiles 1..n-1 as ClassWithId of it |
//   scale and position of tile i as Single arrays 5+n+2i and 6+n+2i | MessageEnd
// decode reads any well-formed stream whose root is a SaveData (other orders, other ids, no
// empty slots, the map's classes written without member types), through the general reader. A
// tile with a value that is not finite is left out of the map and counted in skippedTiles.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "editor/save_data.hpp"

namespace map_file_format {

std::vector<std::uint8_t> encode(const SaveData& map);

enum class DecodeStatus {
  Map,          // the root is a SaveData: map is set
  NotSaveData,  // a readable stream whose root is some other known kind of object
  Unreadable,   // not MS-NRBF, cut short, an unknown class, or a map that breaks its own rules
};

struct Decoded {
  DecodeStatus status = DecodeStatus::Unreadable;
  std::shared_ptr<SaveData> map;  // set when status is Map
  std::string error;              // why, when Unreadable
  int skippedTiles = 0;           // tiles left out: a value not finite, a scale or position short
};

Decoded decode(std::span<const std::uint8_t> bytes);

}  // namespace map_file_format
