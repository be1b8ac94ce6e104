#include "platform/runtime/delayed_calls.hpp"

#include <algorithm>

namespace platform {

void DelayedCalls::push(Entry e) {
  heap_.push_back(std::move(e));
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void DelayedCalls::add(const void* owner, std::shared_ptr<LifeToken> alive, std::string_view name,
                       int64_t dueMicros, int64_t periodMicros, std::function<void()> call) {
  Entry e;
  e.due = dueMicros;
  e.order = nextOrder_++;
  e.start = dueMicros;
  e.period = std::max<int64_t>(periodMicros, 0);
  e.owner = owner;
  e.alive = std::move(alive);
  e.name = std::string(name);
  e.call = std::make_shared<std::function<void()>>(std::move(call));
  if (running_)
    incoming_.push_back(std::move(e));
  else
    push(std::move(e));
}

void DelayedCalls::cancel(const void* owner, std::string_view name) {
  for (auto* list : {&heap_, &incoming_})
    for (auto& e : *list)
      if (e.owner == owner && e.name == name) e.cancelled = true;
}

void DelayedCalls::cancelAll(const void* owner) {
  for (auto* list : {&heap_, &incoming_})
    for (auto& e : *list)
      if (e.owner == owner) e.cancelled = true;
}

bool DelayedCalls::pending(const void* owner, std::string_view name) const {
  for (auto* list : {&heap_, &incoming_})
    for (auto& e : *list)
      if (e.owner == owner && e.name == name && !e.cancelled && e.alive && e.alive->alive) return true;
  return false;
}

void DelayedCalls::runDue(int64_t nowMicros) {
  running_ = true;
  while (!heap_.empty() && heap_.front().due <= nowMicros) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    Entry e = std::move(heap_.back());
    heap_.pop_back();
    if (e.cancelled || !e.alive || !e.alive->alive) continue;
    auto call = e.call;
    if (e.period > 0) {
      // The next occurrence is queued before the call runs, so the call can cancel itself by name.
      ++e.repeats;
      e.due = e.start + e.repeats * e.period;
      push(std::move(e));
    }
    (*call)();
  }
  running_ = false;
  for (auto& e : incoming_) push(std::move(e));
  incoming_.clear();
}

}  // namespace platform
