#pragma once
// The queue of delayed and repeating calls, on the game clock in integer microseconds. Calls due
// together run by due time, then in the order they were requested; a repeating call is due at
// start + first + k x period, so it never drifts. A call whose owner is gone is dropped unfired.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ref.hpp"

namespace platform {

class DelayedCalls {
 public:
  // `owner` identifies the caller for cancelling (any stable pointer); `alive` says whether it lives.
  void add(const void* owner, std::shared_ptr<LifeToken> alive, std::string_view name, int64_t dueMicros,
           int64_t periodMicros, std::function<void()> call);
  void cancel(const void* owner, std::string_view name);
  void cancelAll(const void* owner);
  bool pending(const void* owner, std::string_view name) const;
  // Runs every call due at or before `nowMicros` that was requested before this pass began.
  void runDue(int64_t nowMicros);
  size_t size() const { return heap_.size(); }

 private:
  struct Entry {
    int64_t due = 0;
    uint64_t order = 0;       // request order, the tie-break
    int64_t start = 0;        // first due time of a repeating call
    int64_t period = 0;       // 0 for a one-shot call
    int64_t repeats = 0;      // occurrences already fired
    const void* owner = nullptr;
    std::shared_ptr<LifeToken> alive;
    std::string name;
    std::shared_ptr<std::function<void()>> call;  // shared: it runs while its next occurrence waits
    bool cancelled = false;
  };
  static bool later(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
  }
  void push(Entry e);
  std::vector<Entry> heap_;
  std::vector<Entry> incoming_;  // requested while a pass runs; they join after it
  bool running_ = false;
  uint64_t nextOrder_ = 0;
};

}  // namespace platform
