#pragma once
// A picture in CPU memory that game code writes pixel by pixel and a sprite shows (Sprite::texture).
// Pixel (0, 0) is the BOTTOM-LEFT corner and y goes up, as in the world. Writes show on screen
// after apply(). Share it with std::shared_ptr between the writer and the sprites that show it.
#include <cstdint>
#include <vector>

#include "platform/runtime/math.hpp"

namespace platform {

class WritableTexture {
 public:
  WritableTexture(int width, int height, Color fill = Color{1.0f, 1.0f, 1.0f, 1.0f});

  int width() const { return width_; }    // pixels
  int height() const { return height_; }  // pixels
  // Out-of-range pixels are ignored on write and read as transparent black.
  void setPixel(int x, int y, Color color);
  Color getPixel(int x, int y) const;
  void fill(Color color);
  // Hands the written pixels to the renderer; they show from the next drawn frame.
  void apply();

  // Engine side: the applied pixels, rows from the TOP (as textures are uploaded), RGBA 8 bits
  // each packed as bytes r, g, b, a; and a counter that grows with each apply.
  const std::vector<uint8_t>& appliedPixels() const { return applied_; }
  uint64_t version() const { return version_; }
  uint64_t id() const { return id_; }  // unique for the process, for the renderer's upload cache

 private:
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;   // being written
  std::vector<uint8_t> applied_;  // last applied
  uint64_t version_ = 1;
  uint64_t id_;
};

}  // namespace platform
