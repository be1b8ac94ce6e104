/*
 * Drives the world from the wall clock. Each turn measures the time since the previous turn began,
 * runs one frame unless a stop was asked for, then sleeps off what is left of the frame's time.
 * The sleep is therefore part of the next frame's measured seconds.
 */
#include "platform/app/real_time_loop.hpp"

#include <SDL.h>

#include <algorithm>

#include "platform/input/input.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/window_backend.hpp"
#include "platform/runtime/world.hpp"

namespace platform::app {

RealTimeLoop::RealTimeLoop(World& world, const Engine& engine) : world_(world), engine_(engine) {}

bool RealTimeLoop::frame(float seconds, bool inFront) {
  if (engine_.renderer->closeRequested() || engine_.input->quitRequested() || engine_.app->quitRequested())
    return false;
  // Only the change from front to back pauses: front, back, back, front gives one pause, on the
  // second frame. It comes before the world's frame.
  if (wasInFront_ && !inFront) engine_.app->pause();  // once per trip to the background
  wasInFront_ = inFront;
  world_.runFrame(seconds);
  return true;
}

double RealTimeLoop::idleSeconds(double spentSeconds) const {
  const RenderBackend* backend = engine_.renderer->backend();
  if (backend != nullptr && backend->vsync()) return 0.0;
  // The floor of 1 prevents a division by zero. At 60 frames per second the target is about 16.7
  // ms, so a frame that took 5 ms leaves about 11.7 ms.
  const double target = 1.0 / std::max(1, engine_.app->targetFrameRate());
  return std::max(0.0, target - spentSeconds);
}

bool RealTimeLoop::windowInFront() const {
  const auto* window = dynamic_cast<const WindowBackend*>(engine_.renderer->backend());
  // Without an SDL window there is no focus to lose, so the loop counts as in front and never
  // pauses.
  if (window == nullptr || window->window() == nullptr) return true;
  const Uint32 flags = SDL_GetWindowFlags(window->window());
  return (flags & SDL_WINDOW_INPUT_FOCUS) != 0 && (flags & SDL_WINDOW_MINIMIZED) == 0;
}

void RealTimeLoop::run(int frames) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  for (int done = 0; frames <= 0 || done < frames; ++done) {
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto seconds = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    if (!frame(seconds, windowInFront())) break;
    const double idle = idleSeconds(static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency);
    if (idle > 0.0) SDL_Delay(static_cast<Uint32>(idle * 1000.0));
  }
}

}  // namespace platform::app
