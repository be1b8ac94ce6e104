/*
 * Opens an SDL window with a renderer and notes when a close is requested. create() stores each
 * resource in the object as soon as it exists, so a failure at any stage can return null and leave
 * the destructor to undo what was done. The event watch raises an atomic flag, since SDL may run
 * watches on another thread.
 */
#include "platform/render/window_backend.hpp"

#include <SDL.h>

#include <string>

#include "platform/runtime/log.hpp"

namespace platform {

std::unique_ptr<WindowBackend> WindowBackend::create(int width, int height) {
  std::unique_ptr<WindowBackend> b(new WindowBackend());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::error(std::string(render::settings::kLogVideoInitFailed) + SDL_GetError());
    return nullptr;
  }
  // Set only after a successful start, so the destructor doesn't quit a subsystem this object
  // never started.
  b->videoStarted_ = true;
  b->window_ = SDL_CreateWindow(std::string(render::settings::kWindowTitle).c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!b->window_) {
    log::error(std::string(render::settings::kLogWindowFailed) + SDL_GetError());
    return nullptr;
  }
  b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    log::error(std::string(render::settings::kLogRendererFailed) + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(b->renderer_, &info) == 0) {
    // Vsync was only a request, so the flag is read back from the renderer; it stays false if the
    // query fails.
    b->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log::info(std::string(render::settings::kLogRendererName) + info.name);
  }
  // SDL keeps this raw pointer. Moving the unique_ptr leaves the object's address unchanged, and
  // the destructor removes the watch.
  SDL_AddEventWatch(&WindowBackend::watchEvents, b.get());
  return b;
}

WindowBackend::~WindowBackend() {
  // Goes first, so no event reaches a half-destroyed object. If create() failed before adding the
  // watch, SDL finds no match and does nothing.
  SDL_DelEventWatch(&WindowBackend::watchEvents, this);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Runs as events are queued; it only looks, so the input service still reads them all.
int WindowBackend::watchEvents(void* self, SDL_Event* event) {
  auto* b = static_cast<WindowBackend*>(self);
  if (event->type == SDL_QUIT ||
      (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_CLOSE &&
       event->window.windowID == SDL_GetWindowID(b->window_))) {
    b->closeRequested_ = true;
  }
  // SDL ignores the result of an event watch.
  return 1;
}

int WindowBackend::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int WindowBackend::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void WindowBackend::present() { SDL_RenderPresent(renderer_); }

}  // namespace platform
