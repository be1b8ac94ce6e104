#include "platform/runtime/delayed_calls.hpp"

#include <algorithm>
#include <functional>

namespace platform {

namespace {
// Pointers are aligned, so their low bits say little: mix the high bits down before masking.
size_t hashOf(const void* p) {
  uint64_t h = static_cast<uint64_t>(std::hash<const void*>{}(p)) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(h ^ (h >> 32));
}
}  // namespace

// ---- Owners

size_t DelayedCalls::findOwner(const void* owner) const {
  if (owners_.empty()) return 0;
  const size_t mask = owners_.size() - 1;
  for (size_t i = hashOf(owner) & mask;; i = (i + 1) & mask) {
    if (owners_[i].owner == owner) return i;
    if (!owners_[i].owner) return owners_.size();
  }
}

int32_t DelayedCalls::firstOf(const void* owner) const {
  const size_t i = findOwner(owner);
  return i < owners_.size() ? owners_[i].first : kNone;
}

void DelayedCalls::growOwners() {
  // Rebuilt at twice the live entries (removed ones are dropped), in a table kept for the purpose.
  size_t live = 0;
  for (const OwnerEntry& e : owners_) live += (e.owner && e.first != kNone) ? 1 : 0;
  size_t size = 16;
  while (size < 4 * (live + 1)) size *= 2;
  spareOwners_.assign(size, OwnerEntry{});
  std::swap(owners_, spareOwners_);
  ownersUsed_ = 0;
  const size_t mask = owners_.size() - 1;
  for (const OwnerEntry& e : spareOwners_) {
    if (!e.owner || e.first == kNone) continue;
    size_t i = hashOf(e.owner) & mask;
    while (owners_[i].owner) i = (i + 1) & mask;
    owners_[i] = e;
    ++ownersUsed_;
  }
}

void DelayedCalls::setFirst(const void* owner, int32_t first) {
  size_t i = findOwner(owner);
  if (i < owners_.size()) {
    owners_[i].first = first;  // kNone marks it removed; the slot stays for the probe chains
    return;
  }
  if (first == kNone) return;
  if (2 * (ownersUsed_ + 1) > owners_.size()) growOwners();
  const size_t mask = owners_.size() - 1;
  for (i = hashOf(owner) & mask; owners_[i].owner && owners_[i].owner != owner; i = (i + 1) & mask) {
  }
  if (!owners_[i].owner) ++ownersUsed_;
  owners_[i] = {owner, first};
}

// ---- Slots

void DelayedCalls::push(int32_t slot) {
  heap_.push_back(slot);
  std::push_heap(heap_.begin(), heap_.end(), [this](int32_t a, int32_t b) { return later(a, b); });
}

void DelayedCalls::release(int32_t index) {
  Slot& s = slots_[static_cast<size_t>(index)];
  if (s.owner) {  // still in its owner's list (cancelAll takes calls out of it)
    if (s.prevOfOwner != kNone)
      slots_[static_cast<size_t>(s.prevOfOwner)].nextOfOwner = s.nextOfOwner;
    else
      setFirst(s.owner, s.nextOfOwner);
    if (s.nextOfOwner != kNone) slots_[static_cast<size_t>(s.nextOfOwner)].prevOfOwner = s.prevOfOwner;
  }
  s.prevOfOwner = s.nextOfOwner = kNone;
  s.alive.reset();
  s.call.reset();
  s.owner = nullptr;
  freeSlots_.push_back(index);
}

void DelayedCalls::add(const void* owner, std::shared_ptr<LifeToken> alive, std::string_view name,
                       int64_t dueMicros, int64_t periodMicros, DelayedCall call) {
  int32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<int32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[static_cast<size_t>(index)];
  s.due = dueMicros;
  s.order = nextOrder_++;
  s.start = dueMicros;
  s.period = std::max<int64_t>(periodMicros, 0);
  s.repeats = 0;
  s.owner = owner;
  s.alive = std::move(alive);
  s.name.assign(name.data(), name.size());  // reuses the slot's text buffer
  s.call = std::move(call);
  s.cancelled = false;
  // Newest first in the owner's list (a call without an owner is in no list).
  s.prevOfOwner = s.nextOfOwner = kNone;
  if (owner) {
    const int32_t first = firstOf(owner);
    s.nextOfOwner = first;
    if (first != kNone) slots_[static_cast<size_t>(first)].prevOfOwner = index;
    setFirst(owner, index);
  }
  if (running_)
    incoming_.push_back(index);
  else
    push(index);
}

void DelayedCalls::cancel(const void* owner, std::string_view name) {
  for (int32_t i = firstOf(owner); i != kNone; i = slots_[static_cast<size_t>(i)].nextOfOwner) {
    Slot& s = slots_[static_cast<size_t>(i)];
    if (s.name == name) s.cancelled = true;
  }
}

void DelayedCalls::cancelAll(const void* owner) {
  // The calls wait in the heap until their time, but leave the owner's list now: a new owner at
  // the same address (memory is reused) must not walk them.
  for (int32_t i = firstOf(owner); i != kNone;) {
    Slot& s = slots_[static_cast<size_t>(i)];
    const int32_t next = s.nextOfOwner;
    s.cancelled = true;
    s.owner = nullptr;
    s.prevOfOwner = s.nextOfOwner = kNone;
    i = next;
  }
  setFirst(owner, kNone);
}

bool DelayedCalls::pending(const void* owner, std::string_view name) const {
  for (int32_t i = firstOf(owner); i != kNone; i = slots_[static_cast<size_t>(i)].nextOfOwner) {
    const Slot& s = slots_[static_cast<size_t>(i)];
    if (s.name == name && !s.cancelled && s.alive && s.alive->alive) return true;
  }
  return false;
}

void DelayedCalls::runDue(int64_t nowMicros) {
  running_ = true;
  auto cmp = [this](int32_t a, int32_t b) { return later(a, b); };
  while (!heap_.empty() && slots_[static_cast<size_t>(heap_.front())].due <= nowMicros) {
    std::pop_heap(heap_.begin(), heap_.end(), cmp);
    const int32_t index = heap_.back();
    heap_.pop_back();
    Slot& s = slots_[static_cast<size_t>(index)];
    if (s.cancelled || !s.alive || !s.alive->alive) {
      release(index);
      continue;
    }
    if (s.period > 0) {
      // The next occurrence is queued before the call runs, so the call can cancel itself by name.
      ++s.repeats;
      s.due = s.start + s.repeats * s.period;
      push(index);
      s.call();  // the slot stays put (stable storage) even if the call queues more
    } else {
      s.cancelled = true;  // fired: no longer pending while it runs
      s.call();
      release(index);
    }
  }
  running_ = false;
  for (int32_t index : incoming_) push(index);
  incoming_.clear();
}

}  // namespace platform
