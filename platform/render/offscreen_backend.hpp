#pragma once
// Draws frames into an SDL surface with SDL's software renderer: no display, same pixels on every
// machine, for tests, screenshots and benchmarks.
#include <memory>

#include "platform/render/render_backend.hpp"

struct SDL_Surface;

namespace platform {

class OffscreenBackend : public RenderBackend {
 public:
  // Null (logged) when the surface or renderer cannot be made.
  static std::unique_ptr<OffscreenBackend> create(int width, int height);
  ~OffscreenBackend() override;

  SDL_Renderer* renderer() const override { return renderer_; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  void present() override;
  bool vsync() const override { return false; }
  bool closeRequested() const override { return false; }
  SDL_Surface* surface() const { return surface_; }

 private:
  OffscreenBackend() = default;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
