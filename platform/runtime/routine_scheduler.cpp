/*
 * Started routines live in entries_, which owns their frames until collect() destroys them. Each
 * pass first lists what is ready and then resumes it by id, because a resumed routine can start or
 * stop others and so move the entries. Stopping only marks an entry; the frame goes later, when it
 * is not running.
 */
#include "platform/runtime/routine_scheduler.hpp"

#include <algorithm>

#include "platform/runtime/component.hpp"

namespace platform {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::start(World& world, Component* owner, Routine::Handle routine) {
  if (!routine) return {};
  routine.promise().world = &world;
  routine.promise().owner = owner;
  Entry e;
  e.id = nextId_++;
  e.owner = owner;
  e.handle = routine;
  entries_.push_back(e);
  uint64_t id = e.id;
  resume(entries_.back());
  if (depth_ == 0) collect();
  return RoutineHandle{id};
}

RoutineScheduler::Entry* RoutineScheduler::find(uint64_t id) {
  for (auto& e : entries_)
    if (e.id == id) return &e;
  return nullptr;
}

// From inside a routine this only sets the mark, leaving the freeing to the end of the enclosing
// start or pass. An empty handle finds nothing, since ids begin at 1.
void RoutineScheduler::stop(RoutineHandle handle) {
  if (Entry* e = find(handle.id)) e->stopped = true;
  if (depth_ == 0) collect();
}

void RoutineScheduler::stopOwnedBy(const Component* owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.stopped = true;
  if (depth_ == 0) collect();
}

void RoutineScheduler::resume(Entry& entry) {
  // Id and handle are copied because a routine started during h.resume() can reallocate entries_
  // and leave the reference dangling.
  uint64_t id = entry.id;
  Routine::Handle h = entry.handle;
  entry.running = true;
  h.promise().wait = RoutineWait{};
  ++depth_;
  h.resume();
  --depth_;
  Entry* e = find(id);  // the vector may have moved
  if (!e) return;
  e->running = false;
  // A fresh number per suspension puts routines that have waited longer first in the frame pass.
  e->waitOrder = nextWaitOrder_++;
}

void RoutineScheduler::collect() {
  // A running entry is kept even if stopped, since destroying a coroutine that is not suspended is
  // undefined.
  auto dead = [](Entry& e) { return !e.running && (e.stopped || e.handle.done()); };
  for (auto& e : entries_)
    if (dead(e)) {
      e.handle.destroy();
      e.handle = {};
    }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) { return !e.handle; }),
                 entries_.end());
}

void RoutineScheduler::resumeFramePass(int64_t clock, int64_t unscaled) {
  std::vector<Ready> ready;
  ready.swap(frameReady_);
  ready.clear();
  const uint64_t passStart = nextWaitOrder_;
  for (auto& e : entries_) {
    if (e.stopped || e.running || e.handle.done() || e.waitOrder >= passStart) continue;
    const RoutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
      case WaitKind::Seconds:
        if (w.dueMicros <= clock) ready.push_back({w.dueMicros, e.waitOrder, e.id});
        break;
      case WaitKind::UnscaledSeconds:
        if (w.dueMicros <= unscaled) ready.push_back({0, e.waitOrder, e.id});
        break;
      case WaitKind::NextFrame:
      case WaitKind::Until:
      case WaitKind::None:
        ready.push_back({0, e.waitOrder, e.id});
        break;
      case WaitKind::NextStep:
        break;
    }
  }
  // Game-clock waits sort by due time, so one due at 4800000 resumes before one due at 4900000;
  // the other kinds carry 0 and sort by when their wait began.
  std::sort(ready.begin(), ready.end(),
            [](const Ready& a, const Ready& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (const Ready& r : ready) {
    Entry* e = find(r.id);
    if (!e || e->stopped || e->handle.done()) continue;
    const RoutineWait& w = e->handle.promise().wait;
    // The condition is tested at the routine's turn, so it sees what routines resumed earlier in
    // this pass have changed.
    if (w.kind == WaitKind::Until && w.until && !w.until()) continue;
    e = find(r.id);  // the condition may have started routines
    if (e && !e->stopped) resume(*e);
  }
  frameReady_.swap(ready);
  collect();
}

void RoutineScheduler::resumeStepPass() {
  std::vector<uint64_t> ready;
  ready.swap(stepReady_);
  ready.clear();
  for (auto& e : entries_)
    if (!e.stopped && !e.running && !e.handle.done() && e.handle.promise().wait.kind == WaitKind::NextStep)
      ready.push_back(e.id);
  // The list is complete before the first resume, so a routine that awaits nextStep() again stays
  // suspended until a later pass.
  for (uint64_t id : ready) {
    Entry* e = find(id);
    if (e && !e->stopped) resume(*e);
  }
  stepReady_.swap(ready);
  collect();
}

}  // namespace platform
