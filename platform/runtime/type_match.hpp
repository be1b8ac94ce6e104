#pragma once
// Cheap "is this component a T?" answers for look-ups by type. Every concrete component class gets a
// small number the first time one is attached; each looked-up type T keeps a table indexed by that
// number holding the answer of one real cast. A look-up then costs a table read instead of a failed
// dynamic_cast (with its name comparisons) per component it passes. The answers are exactly the
// cast's: the table only remembers them.
//
// The tables are shared by every world of the process; worlds run on one thread.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Component;

namespace type_match {

inline constexpr uint32_t kNoType = 0xFFFFFFFFu;

// The number of a concrete class (stable for the process).
uint32_t idOf(const std::type_info& type);

template <class T>
struct Answers {
  // 0: not asked yet, 1: a T, 2: not a T.
  static std::vector<uint8_t>& table() {
    static std::vector<uint8_t> t;
    return t;
  }
};

// True when `c`, whose concrete class number is `id`, is a T.
template <class T, class From>
bool is(const From* c, uint32_t id) {
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_same_v<Plain, From>) {
    return true;
  } else {
    std::vector<uint8_t>& t = Answers<Plain>::table();
    if (id < t.size() && t[id] != 0) return t[id] == 1;
    const bool yes = dynamic_cast<const Plain*>(c) != nullptr;
    if (id == kNoType) return yes;
    if (id >= t.size()) t.resize(static_cast<size_t>(id) + 1, 0);
    t[id] = yes ? 1 : 2;
    return yes;
  }
}

// `c` as a T, once is<T>() said yes.
template <class T, class From>
T* as(From* c) {
  if constexpr (std::is_base_of_v<From, std::remove_cv_t<T>>)
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);
}

// A small number per looked-up type, for caches indexed by type (the world's services).
inline uint32_t nextSlot() {
  static uint32_t next = 0;
  return next++;
}
template <class T>
uint32_t slotOf() {
  static const uint32_t slot = nextSlot();
  return slot;
}

}  // namespace type_match
}  // namespace platform
