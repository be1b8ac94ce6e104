#pragma once
// Routines: C++20 coroutines that a component starts and the world resumes. A routine runs at once
// up to its first wait; it can wait for seconds of the game clock (or of unscaled time), the next
// frame, the next physics step, a condition checked each frame, or another routine.
//
//   platform::Routine Blink() {
//     for (;;) { sprite->setEnabled(!sprite->enabled()); co_await platform::waitSeconds(0.5f); }
//   }
//   startRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class World;
class Component;

enum class WaitKind { None, Seconds, UnscaledSeconds, NextFrame, NextStep, Until };

// What a suspended routine waits for; the world reads it to decide when to resume.
struct RoutineWait {
  WaitKind kind = WaitKind::None;
  int64_t dueMicros = 0;          // Seconds / UnscaledSeconds: clock value to resume at
  std::function<bool()> until;    // Until: resume once this returns true (checked each frame)
};

class Routine {
 public:
  struct promise_type {
    World* world = nullptr;          // set when started
    Component* owner = nullptr;      // the component that started it
    RoutineWait wait;
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      *finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives the coroutine away (the world owns it once started).
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // `co_await otherRoutine()` starts the other routine for the same component and resumes this
  // one after it has finished (checked each frame).
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{release()}; }

 private:
  Handle handle_;
};

// Identifies a started routine for stopRoutine; zero is none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Awaitables.
struct WaitSeconds {
  float seconds;  // on the game clock (stops with time scale 0)
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUnscaledSeconds {
  float seconds;  // on unscaled time (goes on while the game is paused)
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitNext {
  WaitKind kind;  // NextFrame or NextStep
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().wait = RoutineWait{kind, 0, {}}; }
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) { h.promise().wait = RoutineWait{WaitKind::Until, 0, std::move(condition)}; }
  void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline WaitUnscaledSeconds waitUnscaledSeconds(float seconds) { return {seconds}; }
inline WaitNext nextFrame() { return {WaitKind::NextFrame}; }
inline WaitNext nextStep() { return {WaitKind::NextStep}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace platform
