/*
 * Reads rendered pixels back from the SDL renderer as RGBA bytes, either a single pixel or the
 * whole frame saved as a PNG.
 */
#include "platform/render/render_backend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "platform/render/render_settings.hpp"
#include "platform/runtime/log.hpp"

namespace platform {

Pixel RenderBackend::readPixel(int x, int y) const {
  Pixel p;
  // A point outside the frame and a failed read both give the all-zero pixel, so callers cannot
  // tell these from transparent black.
  if (x < 0 || y < 0 || x >= width() || y >= height()) return p;
  SDL_Rect one{x, y, 1, 1};
  Uint8 rgba[4] = {0, 0, 0, 0};
  if (SDL_RenderReadPixels(renderer(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4) != 0) return p;
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

bool RenderBackend::savePng(const std::string& path) const {
  const int w = width(), h = height();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = shot && SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  SDL_RWops* file = ok ? SDL_RWFromFile(path.c_str(), "wb") : nullptr;
  // The 0 tells SDL_image to leave the file open, so the close below happens once and its result
  // can be checked.
  ok = file != nullptr && IMG_SavePNG_RW(shot, file, 0) == 0;
  // Buffered bytes reach the file only as it closes: a full disk shows there, not before.
  if (file != nullptr && SDL_RWclose(file) != 0) ok = false;
  if (!ok) log::error(std::string(render::settings::kLogPngFailed) + path + ": " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace platform
