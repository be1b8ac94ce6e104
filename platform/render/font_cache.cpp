/*
 * Opens the font once per pixel size and keeps each rasterised text as a texture, keyed by string,
 * size and alignment. image() stamps an entry with the current frame and endFrame() frees those
 * whose stamp is too old, so endFrame() has to run once per frame. Failed results are stored as
 * well, which keeps a broken font from costing a new attempt on every draw.
 */
#include "platform/render/font_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/render/render_settings.hpp"
#include "platform/runtime/log.hpp"

namespace platform {

namespace {
// A text drawn every frame stays; one left out this many frames is freed.
constexpr int64_t kFramesKept = 3;
}  // namespace

FontCache::FontCache() {
  // TTF_Init counts its callers, so each cache starts and ends its own use.
  if (TTF_Init() != 0) {
    log::error(std::string(render::settings::kLogTtfInitFailed) + TTF_GetError());
    return;
  }
  ttfStarted_ = true;
  ready_ = true;
}

FontCache::~FontCache() {
  // Textures belong to the renderer that made them, so the cache must be destroyed while that
  // renderer still exists.
  for (auto& [key, entry] : texts_)
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
  // Fonts have to be closed before TTF_Quit() ends the library.
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixels) {
  if (!ready_) return nullptr;
  auto it = fonts_.find(pixels);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(std::string(render::settings::kFontPath).c_str(), pixels);
  if (!f && !loggedMissing_) {
    loggedMissing_ = true;
    log::error(std::string(render::settings::kLogFontFailed) + std::string(render::settings::kFontPath) + ": " +
               TTF_GetError());
  }
  // A null result is stored too, so a size that failed is not opened again. The error is logged
  // once for all sizes together.
  fonts_[pixels] = f;
  return f;
}

bool FontCache::measure(std::string_view text, int pixels, int& width, int& height) {
  TTF_Font* f = font(pixels);
  width = height = 0;
  if (!f) return false;
  int lines = 0;
  size_t start = 0;
  // The <= counts an empty last line: "a\n" has two lines, and empty text has one.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    int w = 0, h = 0;
    if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
    width = std::max(width, w);
    ++lines;
    start = end + 1;
  }
  height = lines * TTF_FontLineSkip(f);
  return true;
}

FontCache::TextImage FontCache::image(SDL_Renderer* renderer, std::string_view text, int pixels, int lineAlign) {
  if (text.empty()) return {};
  auto key = std::make_tuple(std::string(text), pixels, lineAlign);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.image;
  }
  Entry entry;
  entry.lastUsed = frame_;
  if (TTF_Font* f = font(pixels)) {
    // Alignment is state of the font, which all texts of this size share, so it is set before each
    // rasterising.
    TTF_SetFontWrappedAlign(f, lineAlign == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                : lineAlign == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                                 : TTF_WRAPPED_ALIGN_RIGHT);
    // Wrap length 0 breaks lines only at '\n'. White glyphs: the vertex colour tints them.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (surface) {
      entry.image.texture = SDL_CreateTextureFromSurface(renderer, surface);
      entry.image.width = surface->w;
      entry.image.height = surface->h;
      // The texture holds its own copy of the pixels.
      SDL_FreeSurface(surface);
      if (entry.image.texture) {
        SDL_SetTextureBlendMode(entry.image.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.image.texture, SDL_ScaleModeLinear);
      }
    }
    if (!entry.image.texture) log::error(std::string(render::settings::kLogTextFailed) + SDL_GetError());
  }
  // Stored even without a texture, so a failing text that is drawn every frame logs its error
  // once, not once per frame.
  texts_.emplace(std::move(key), entry);
  return entry.image;
}

void FontCache::endFrame() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    // A text last used in frame 10 survives the ends of frames 10 to 12 and is freed at the end of
    // 13. Callers should therefore ask for the image again each frame, not keep its texture
    // pointer.
    if (frame_ - it->second.lastUsed >= kFramesKept) {
      if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace platform
