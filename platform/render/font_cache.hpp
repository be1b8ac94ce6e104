#pragma once
// Engine side of text: DejaVu Sans opened once per pixel size, and rasterised texts kept as
// textures while they are drawn every frame (a text not drawn for a few frames is dropped).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontCache {
 public:
  FontCache();
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  struct TextImage {
    SDL_Texture* texture = nullptr;  // white glyphs on transparent; tint by vertex colour
    int width = 0;                   // pixels
    int height = 0;                  // pixels
  };
  // The text rasterised at `pixels` line height, lines aligned 0 left, 1 centre, 2 right.
  // An empty image (no texture) for empty text or when the font is missing.
  TextImage image(SDL_Renderer* renderer, std::string_view text, int pixels, int lineAlign);
  // Width and height of the text's box at `pixels` line height (no renderer needed).
  bool measure(std::string_view text, int pixels, int& width, int& height);
  // Ends a frame: drops texts that were not drawn recently.
  void endFrame();
  bool available() const { return ready_; }

 private:
  TTF_Font* font(int pixels);
  struct Entry {
    TextImage image;
    int64_t lastUsed = 0;
  };
  bool ready_ = false;
  bool ttfStarted_ = false;
  bool loggedMissing_ = false;
  int64_t frame_ = 0;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, int>, Entry> texts_;
};

}  // namespace platform
