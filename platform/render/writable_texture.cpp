/*
 * Holds two copies of a picture: setPixel() and fill() change the working copy, and apply() copies
 * it over the published one and raises the version, which tells readers to fetch the pixels again.
 * getPixel() reads the working copy, so it sees writes not yet applied.
 */
#include "platform/render/writable_texture.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {

namespace {
std::atomic<uint64_t> nextTextureId{1};

// Clamping first keeps out-of-range colours from wrapping; 0.5 becomes 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clampf(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

WritableTexture::WritableTexture(int width, int height, Color fillColor)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(nextTextureId++) {
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  fill(fillColor);
  // Publishes the initial fill, so a new texture is showable without apply().
  applied_ = pixels_;
}

void WritableTexture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Stored top row first, as textures are uploaded; y counts from the bottom.
  size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  pixels_[i] = toByte(c.r);
  pixels_[i + 1] = toByte(c.g);
  pixels_[i + 2] = toByte(c.b);
  pixels_[i + 3] = toByte(c.a);
}

Color WritableTexture::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0.0f, 0.0f, 0.0f, 0.0f};
  // In a texture 4 wide and 3 high, pixel (1, 0) lies in the last stored row, at byte (2 * 4 + 1)
  // * 4 = 36.
  size_t i = (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color::rgb(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

void WritableTexture::fill(Color c) {
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = toByte(c.r);
    pixels_[i + 1] = toByte(c.g);
    pixels_[i + 2] = toByte(c.b);
    pixels_[i + 3] = toByte(c.a);
  }
}

void WritableTexture::apply() {
  applied_ = pixels_;
  ++version_;
}

}  // namespace platform
