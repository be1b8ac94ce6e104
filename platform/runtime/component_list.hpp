#pragma once
// Every component of one type in the world, kept up to date as components are attached and freed,
// so services and finds by type need not walk every object. The list is in creation order (objects
// by creation, then components in the order they were added to their object), the order of a walk
// over the world's objects. Components destroyed this frame stay in it (marked destroyed) until the
// end of the frame frees them; callers skip destroyed and switched-off entries themselves.
#include <cstdint>
#include <vector>

namespace platform {

class Component;

class ComponentList {
 public:
  const std::vector<Component*>& items() const { return items_; }
  // Changes whenever an entry is added or removed (for callers keeping lists derived from this one).
  uint64_t version() const { return version_; }

 private:
  friend class World;
  bool (*matches_)(const Component*, uint32_t typeId) = nullptr;
  std::vector<Component*> items_;
  uint64_t version_ = 0;
  bool holdsDestroyed_ = false;
  uint64_t oldestDestroyed_ = UINT64_MAX;  // object serial of the oldest destroyed entry
};

}  // namespace platform
