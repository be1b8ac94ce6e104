#pragma once
// Engine side of writable textures: one SDL texture per writable texture, uploaded again when the
// game has applied new pixels. Entries of textures that were not drawn for a while are dropped.
#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class WritableTexture;

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  SDL_Texture* texture(SDL_Renderer* renderer, const WritableTexture& source);  // null on failure
  void endFrame();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0;
    int height = 0;
    int64_t lastUsed = 0;
  };
  std::map<uint64_t, Entry> entries_;
  int64_t frame_ = 0;
};

}  // namespace platform
