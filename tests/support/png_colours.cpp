/*
 * Decodes an image with SDL, converts it to RGBA32 and counts the distinct colours on a sampling
 * grid; a failed load or conversion returns the defaults, with loaded false.
 */
#include "tests/support/png_colours.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <unordered_set>

namespace test_support {

PngColours pngColours(const std::string& path, int step) {
  PngColours result;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return result;
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (image == nullptr) return result;
  result.loaded = true;
  result.width = image->w;
  result.height = image->h;
  std::unordered_set<std::uint32_t> colours;
  const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
  for (int y = 0; y < image->h; y += step)
    for (int x = 0; x < image->w; x += step) {
      // Rows lie pitch bytes apart, which can be more than 4 * w.
      const std::uint8_t* p = pixels + y * image->pitch + x * 4;
      // Alpha is left out; red 1, green 2, blue 3 packs to 0x010203.
      colours.insert(std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2]);
    }
  SDL_FreeSurface(image);
  result.colours = static_cast<int>(colours.size());
  return result;
}

}  // namespace test_support
