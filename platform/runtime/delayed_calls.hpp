#pragma once
// The queue of delayed and repeating calls, on the game clock in integer microseconds. Calls due
// together run by due time, then in the order they were requested; a repeating call is due at
// start + first + k x period, so it never drifts. A call whose owner is gone is dropped unfired.
//
// Calls live in reused slots (no allocation once the queue has grown), ordered by a heap of slot
// numbers; each owner's calls are linked together and found through a small hash table, so
// cancelling, asking and dropping an owner's calls cost its own calls, not the whole queue.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/delayed_call.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {

class DelayedCalls {
 public:
  // `owner` identifies the caller for cancelling (any stable pointer); `alive` says whether it lives.
  void add(const void* owner, std::shared_ptr<LifeToken> alive, std::string_view name, int64_t dueMicros,
           int64_t periodMicros, DelayedCall call);
  void cancel(const void* owner, std::string_view name);
  void cancelAll(const void* owner);
  bool pending(const void* owner, std::string_view name) const;
  // Runs every call due at or before `nowMicros` that was requested before this pass began.
  void runDue(int64_t nowMicros);
  size_t size() const { return heap_.size() + incoming_.size(); }

 private:
  static constexpr int32_t kNone = -1;
  struct Slot {
    int64_t due = 0;
    uint64_t order = 0;       // request order, the tie-break
    int64_t start = 0;        // first due time of a repeating call
    int64_t period = 0;       // 0 for a one-shot call
    int64_t repeats = 0;      // occurrences already fired
    const void* owner = nullptr;
    std::shared_ptr<LifeToken> alive;
    std::string name;
    DelayedCall call;
    bool cancelled = false;   // cancelled, or a one-shot that has fired
    int32_t prevOfOwner = kNone, nextOfOwner = kNone;
  };
  bool later(int32_t a, int32_t b) const {
    const Slot& x = slots_[static_cast<size_t>(a)];
    const Slot& y = slots_[static_cast<size_t>(b)];
    return x.due != y.due ? x.due > y.due : x.order > y.order;
  }
  void push(int32_t slot);
  void release(int32_t slot);  // back to the free slots, out of its owner's list
  // Owner -> first slot of its list, open addressing on the pointer.
  struct OwnerEntry {
    const void* owner = nullptr;  // null: empty
    int32_t first = kNone;        // kNone with an owner: a removed entry
  };
  size_t findOwner(const void* owner) const;  // index of its entry, or the table size
  int32_t firstOf(const void* owner) const;
  void setFirst(const void* owner, int32_t first);
  void growOwners();

  std::deque<Slot> slots_;         // stable addresses: a running call stays put while others are added
  std::vector<int32_t> freeSlots_;
  std::vector<int32_t> heap_;
  std::vector<int32_t> incoming_;  // requested while a pass runs; they join after it
  std::vector<OwnerEntry> owners_;
  std::vector<OwnerEntry> spareOwners_;  // kept for rebuilding the table without allocating
  size_t ownersUsed_ = 0;                // entries with an owner, removed ones included
  bool running_ = false;
  uint64_t nextOrder_ = 0;
};

}  // namespace platform
