#pragma once
// Where the frames go. Both back ends hand the renderer an SDL renderer to draw the same
// triangles into: the window back end an accelerated one on a window, the offscreen back end
// SDL's software renderer on a surface (no display needed; frames can be saved as PNG).
#include <cstdint>
#include <string>

struct SDL_Renderer;

namespace platform {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;  // 0..255
  constexpr bool operator==(const Pixel&) const = default;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual SDL_Renderer* renderer() const = 0;
  virtual int width() const = 0;    // pixels, the current size (a window may be resized)
  virtual int height() const = 0;   // pixels
  virtual void present() = 0;       // shows the drawn frame (offscreen: keeps it)
  virtual bool vsync() const = 0;   // present() waits for the display
  // True once the user asked to close the window (never for offscreen).
  virtual bool closeRequested() const = 0;
  // The last drawn frame. Reads back from the renderer, so call after draw.
  Pixel readPixel(int x, int y) const;
  bool savePng(const std::string& path) const;  // false (logged) on failure
};

}  // namespace platform
