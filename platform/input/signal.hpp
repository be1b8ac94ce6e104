#pragma once
// A list of handlers called in the order they were added: the engine's events (button clicks,
// value changes, stick presses). A handler added for a component is dropped once that component is
// destroyed, so a subscriber never has to unsubscribe by hand before it goes.
//
// Handlers may add or remove handlers while the signal fires: a handler removed during the call is
// not called afterwards, a handler added during the call waits for the next one.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/component.hpp"

namespace platform {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a handler; returns an id for remove().
  int add(Handler handler) { return addEntry(std::move(handler), nullptr); }
  // Adds a handler that lives as long as `owner`.
  int add(const Component& owner, Handler handler) { return addEntry(std::move(handler), owner.lifeToken()); }
  void remove(int id) {
    for (auto& e : entries_)
      if (e.id == id) e.removed = true;
    compact();
  }
  void clear() {
    for (auto& e : entries_) e.removed = true;
    compact();
  }
  // Number of live handlers.
  int size() const {
    int n = 0;
    for (auto& e : entries_)
      if (live(e)) ++n;
    return n;
  }

  void emit(Args... args) {
    ++firing_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!live(entries_[i])) continue;
      std::shared_ptr<Handler> handler = entries_[i].handler;  // survives a reallocation in the call
      (*handler)(args...);
    }
    --firing_;
    compact();
  }

 private:
  struct Entry {
    int id = 0;
    std::shared_ptr<Handler> handler;
    std::shared_ptr<LifeToken> owner;  // null: no owner
    bool removed = false;
  };
  static bool live(const Entry& e) { return !e.removed && (!e.owner || e.owner->alive); }
  int addEntry(Handler handler, std::shared_ptr<LifeToken> owner) {
    entries_.push_back({++lastId_, std::make_shared<Handler>(std::move(handler)), std::move(owner), false});
    return lastId_;
  }
  void compact() {
    if (firing_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !live(e); });
  }

  std::vector<Entry> entries_;
  int lastId_ = 0;
  int firing_ = 0;
};

}  // namespace platform
