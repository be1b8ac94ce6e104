/*
 * Keeps the tiles along with a capacity and a version of its own, separate from the vector's real
 * allocation. Changes to the contents go through Add, Remove and Clear, which advance the version.
 */
#include "editor/tile_list.hpp"

#include <algorithm>

namespace {
constexpr std::size_t kFirstRoom = 4;

// The counter wraps like a 32-bit integer rather than overflowing.
std::int32_t nextVersion(std::int32_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + 1u);
}
}  // namespace

// capacity_ is computed from items_ after the move, so items_ must be declared before it.
TileList::TileList(std::vector<std::shared_ptr<TileData>> items, std::size_t capacity, std::int32_t version)
    : items_(std::move(items)), capacity_(std::max(capacity, items_.size())), version_(version) {}

void TileList::Add(std::shared_ptr<TileData> tile) {
  // Room grows 0, 4, 8, 16: the fifth tile raises 4 to 8.
  if (items_.size() == capacity_) capacity_ = capacity_ == 0 ? kFirstRoom : capacity_ * 2;
  items_.push_back(std::move(tile));
  version_ = nextVersion(version_);
}

// Takes out the first match; without one, the version stays.
bool TileList::Remove(const std::shared_ptr<TileData>& tile) {
  const auto it = std::find(items_.begin(), items_.end(), tile);
  if (it == items_.end()) return false;
  items_.erase(it);
  version_ = nextVersion(version_);
  return true;
}

// The capacity is kept, and the version advances even for an empty list.
void TileList::Clear() {
  items_.clear();
  version_ = nextVersion(version_);
}
