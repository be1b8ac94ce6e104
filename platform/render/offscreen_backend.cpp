/*
 * Pairs an SDL surface in memory with a software renderer that draws into it, built together and
 * released in reverse order.
 */
#include "platform/render/offscreen_backend.hpp"

#include <SDL.h>

#include <string>

#include "platform/render/render_settings.hpp"
#include "platform/runtime/log.hpp"

namespace platform {

std::unique_ptr<OffscreenBackend> OffscreenBackend::create(int width, int height) {
  std::unique_ptr<OffscreenBackend> b(new OffscreenBackend());
  // A size of zero or less becomes 1, so create(0, 720) makes a 1 by 720 surface.
  b->width_ = width > 0 ? width : 1;
  b->height_ = height > 0 ? height : 1;
  b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, b->width_, b->height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!b->surface_) {
    log::error(std::string(render::settings::kLogSurfaceFailed) + SDL_GetError());
    return nullptr;
  }
  b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
  if (!b->renderer_) {
    log::error(std::string(render::settings::kLogRendererFailed) + SDL_GetError());
    // Returning here destroys b, whose destructor frees the surface already made.
    return nullptr;
  }
  return b;
}

OffscreenBackend::~OffscreenBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenBackend::present() { SDL_RenderPresent(renderer_); }

}  // namespace platform
