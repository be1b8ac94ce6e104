#pragma once
// A resizable window with SDL's renderer (accelerated with vsync when the machine has it, SDL's
// software renderer otherwise). Close requests are noticed through an event watch, so the input
// service still gets every event from the queue.
#include <atomic>
#include <memory>

#include "platform/render/render_backend.hpp"
#include "platform/render/render_settings.hpp"

struct SDL_Window;
union SDL_Event;

namespace platform {

class WindowBackend : public RenderBackend {
 public:
  // Null (logged) when no window can be opened (no display).
  static std::unique_ptr<WindowBackend> create(int width = render::settings::kDefaultScreenWidth,
                                               int height = render::settings::kDefaultScreenHeight);
  ~WindowBackend() override;

  SDL_Renderer* renderer() const override { return renderer_; }
  int width() const override;
  int height() const override;
  void present() override;
  bool vsync() const override { return vsync_; }
  bool closeRequested() const override { return closeRequested_; }
  SDL_Window* window() const { return window_; }

 private:
  WindowBackend() = default;
  static int watchEvents(void* self, SDL_Event* event);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  bool videoStarted_ = false;
  std::atomic<bool> closeRequested_{false};
};

}  // namespace platform
