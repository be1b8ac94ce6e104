#pragma once
// Keeps the started routines and resumes them at the world's routine points: once per frame (time
// waits, next-frame waits, conditions) and once per physics step (next-step waits). Routines ready
// together resume first in, first out. A routine is never destroyed while it runs; a stop during
// its own turn takes effect when it next suspends.
#include <cstdint>
#include <vector>

#include "platform/runtime/routine.hpp"

namespace platform {

class Component;

class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle start(World& world, Component* owner, Routine::Handle routine);
  void stop(RoutineHandle handle);
  void stopOwnedBy(const Component* owner);
  // Resumes what is due; `clock` and `unscaled` are the two clocks in microseconds.
  void resumeFramePass(int64_t clock, int64_t unscaled);
  void resumeStepPass();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t id = 0;
    uint64_t waitOrder = 0;   // when it began its current wait
    Component* owner = nullptr;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  struct Ready {  // a routine due in this frame pass
    int64_t due;
    uint64_t order;
    uint64_t id;
  };
  void resume(Entry& e);
  void collect();  // frees finished and stopped routines that are not running
  Entry* find(uint64_t id);

  std::vector<Entry> entries_;
  // Kept between passes so that resuming allocates nothing once warm. A pass swaps its list out,
  // so a pass started from inside a routine cannot disturb the one that resumed it.
  std::vector<Ready> frameReady_;
  std::vector<uint64_t> stepReady_;
  uint64_t nextId_ = 1;
  uint64_t nextWaitOrder_ = 0;
  int depth_ = 0;  // nesting of resume calls (a routine can start another)
};

}  // namespace platform
