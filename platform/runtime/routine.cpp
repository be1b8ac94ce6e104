/*
 * Gives routines their waits and their ownership of the coroutine frame. Each await_suspend here
 * leaves a RoutineWait in the promise, which the scheduler reads to decide when to resume. A
 * Routine destroys the frame it still holds, unless release() has handed it on.
 */
#include "platform/runtime/routine.hpp"

#include <cmath>
#include <exception>

#include "platform/runtime/component.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/runtime_settings.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

void Routine::promise_type::unhandled_exception() {
  log::error(runtime_settings::kLogRoutineThrew);
  std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Awaiter::await_suspend(Handle parent) {
  Component* owner = parent.promise().owner;
  World* world = parent.promise().world;
  if (!owner || !world || !child) {
    if (child) child.destroy();
    return false;
  }
  // The parent's condition keeps the shared flag and not the child, because the scheduler destroys
  // the child's frame once it has finished.
  std::shared_ptr<bool> finished = child.promise().finished;
  world->startRoutineFor(owner, child);
  if (*finished) return false;  // ran to its end at once: carry on without a wait
  parent.promise().wait = RoutineWait{WaitKind::Until, 0, [finished] { return *finished; }};
  return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  World* w = h.promise().world;
  int64_t now = w ? w->timeMicros() : 0;
  // The wait is stored as an absolute time: 0.5 seconds asked for at 2000000 is due at 2500000.
  h.promise().wait = RoutineWait{WaitKind::Seconds, now + static_cast<int64_t>(std::llround(seconds * 1e6)), {}};
}

void WaitUnscaledSeconds::await_suspend(Routine::Handle h) const {
  World* w = h.promise().world;
  int64_t now = w ? w->unscaledTimeMicros() : 0;
  h.promise().wait =
      RoutineWait{WaitKind::UnscaledSeconds, now + static_cast<int64_t>(std::llround(seconds * 1e6)), {}};
}

}  // namespace platform
