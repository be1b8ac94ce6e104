#pragma once
// TileList: the growable list of a map's tiles. Its room (capacity) and modification counter are
// written to map files, so they follow fixed rules rather than std::vector's: the room is 4 at
// the first addition and doubles when full, it is kept when the list is cleared, and a list read
// from a file keeps the stored room and counter. Every change adds one to the counter.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/tile_data.hpp"

class TileList {
 public:
  TileList() = default;
  // A list as read from a file: room is clamped up to items.size().
  TileList(std::vector<std::shared_ptr<TileData>> items, std::size_t capacity, std::int32_t version);

  void Add(std::shared_ptr<TileData> tile);          // appends, growing the room by the rule
  bool Remove(const std::shared_ptr<TileData>& tile);  // the first entry that is this very record
  void Clear();                                      // empties; the room stays

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  std::size_t capacity() const { return capacity_; }  // the room, as written to map files
  std::int32_t version() const { return version_; }   // the modification counter
  const std::shared_ptr<TileData>& operator[](std::size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::shared_ptr<TileData>> items_;
  std::size_t capacity_ = 0;
  std::int32_t version_ = 0;
};
