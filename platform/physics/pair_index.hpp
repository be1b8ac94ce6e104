#pragma once
// Finds the contact pair of two colliders by their creation indices: an open-addressing table
// with linear probing, so a look-up costs the same however many pairs a collider has (a ground
// slab touches every body standing on it), and nothing is allocated once the table has grown to
// the pairs a fight keeps.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class PairIndex {
 public:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;

  // The pair's id, or kNone; a and b in either order.
  uint32_t find(uint64_t a, uint64_t b) const {
    if (slots_.empty()) return kNone;
    order(a, b);
    for (size_t i = home(a, b);; i = (i + 1) & mask()) {
      const Slot& s = slots_[i];
      if (s.id == kNone) return kNone;
      if (s.a == a && s.b == b) return s.id;
    }
  }

  void insert(uint64_t a, uint64_t b, uint32_t id) {
    if (2 * (count_ + 1) > slots_.size()) grow();
    order(a, b);
    size_t i = home(a, b);
    while (slots_[i].id != kNone) i = (i + 1) & mask();
    slots_[i] = {a, b, id};
    ++count_;
  }

  void erase(uint64_t a, uint64_t b) {
    if (slots_.empty()) return;
    order(a, b);
    size_t i = home(a, b);
    while (slots_[i].id != kNone && !(slots_[i].a == a && slots_[i].b == b)) i = (i + 1) & mask();
    if (slots_[i].id == kNone) return;
    // Backward shift: later entries of the run move up so that no probe stops early.
    for (size_t j = (i + 1) & mask(); slots_[j].id != kNone; j = (j + 1) & mask()) {
      size_t k = home(slots_[j].a, slots_[j].b);
      bool between = i <= j ? (i < k && k <= j) : (i < k || k <= j);
      if (between) continue;
      slots_[i] = slots_[j];
      i = j;
    }
    slots_[i].id = kNone;
    --count_;
  }

  size_t size() const { return count_; }
  // Room for `pairs` entries without growing (only while empty).
  void reserve(size_t pairs) {
    if (count_ != 0) return;
    size_t slots = 64;
    while (slots < 2 * pairs) slots *= 2;
    if (slots > slots_.size()) slots_.assign(slots, Slot{});
  }

 private:
  struct Slot {
    uint64_t a = 0, b = 0;
    uint32_t id = kNone;
  };
  static void order(uint64_t& a, uint64_t& b) {
    if (b < a) std::swap(a, b);
  }
  size_t mask() const { return slots_.size() - 1; }
  size_t home(uint64_t a, uint64_t b) const {
    uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<size_t>(h) & mask();
  }
  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
    count_ = 0;
    for (const Slot& s : old)
      if (s.id != kNone) insert(s.a, s.b, s.id);
  }

  std::vector<Slot> slots_;  // a power of two long, at most half full
  size_t count_ = 0;
};

}  // namespace platform
