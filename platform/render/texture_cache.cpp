/*
 * Keeps SDL textures by writable texture id, creating them on demand, uploading when the source's
 * version differs and destroying them after a spell without use. texture() stamps an entry with
 * the current frame number, and endFrame() checks the stamps before advancing that number, so the
 * two only work as a pair.
 */
#include "platform/render/texture_cache.hpp"

#include <SDL.h>

#include <string>

#include "platform/render/render_settings.hpp"
#include "platform/render/writable_texture.hpp"
#include "platform/runtime/log.hpp"

namespace platform {

namespace {
constexpr int64_t kFramesKept = 60;  // a texture not drawn for a second is freed
}

// SDL frees a renderer's textures along with it, so the cache must be destroyed before the
// renderer.
TextureCache::~TextureCache() {
  for (auto& [id, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::texture(SDL_Renderer* renderer, const WritableTexture& source) {
  Entry& e = entries_[source.id()];
  e.lastUsed = frame_;
  if (e.texture && (e.width != source.width() || e.height != source.height())) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, source.width(),
                                  source.height());
    if (!e.texture) {
      log::error(std::string(render::settings::kLogTextureFailed) + SDL_GetError());
      // Removes the empty entry so that a later call starts afresh; e dangles from here on.
      entries_.erase(source.id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);  // crisp, and the same on both back ends
    e.width = source.width();
    e.height = source.height();
    // Source versions start at 1, so 0 forces the first upload below.
    e.version = 0;
  }
  if (e.version != source.version()) {
    SDL_UpdateTexture(e.texture, nullptr, source.appliedPixels().data(), source.width() * 4);
    e.version = source.version();
  }
  return e.texture;
}

void TextureCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A texture last used in frame 10 goes at the end of frame 70.
    if (frame_ - it->second.lastUsed >= kFramesKept) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace platform
