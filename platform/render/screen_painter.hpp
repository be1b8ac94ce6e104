#pragma once
// The 2-D drawing API in screen pixels: what the world's sprites, lines, texts and particles are
// drawn with, and what the UI toolkit draws with after the world.
//
// Coordinates: pixels of the window (or offscreen image), origin at the TOP-LEFT corner, x to the
// right, y DOWN. Colours are platform::Color (floats 0..1, alpha blended over what is below).
// Everything becomes triangles (SDL_RenderGeometry), so the window and offscreen back ends draw
// through the same code. Calls draw in the order they are made: later calls cover earlier ones.
//
// For the UI toolkit: register a callback with Renderer::addOverlay; it gets this painter after
// every camera has drawn the world, each frame, with no clip rect set. Example:
//   renderer->addOverlay([](ScreenPainter& p) {
//     p.fillRoundedRect({20, 20, 200, 60}, 12, Color::rgb(40, 40, 40, 200));
//     p.drawText("Play", {120, 50}, 28, Color{1, 1, 1, 1}, TextAlign::Center, TextVerticalAlign::Middle);
//   });
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/rect.hpp"
#include "platform/runtime/math.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class FontCache;
class TextureCache;
class WritableTexture;

enum class TextAlign { Left, Center, Right };              // which x of the text box is at the anchor
enum class TextVerticalAlign { Top, Middle, Bottom };     // which y of the text box is at the anchor

class ScreenPainter {
 public:
  ScreenPainter(SDL_Renderer* renderer, FontCache& fonts, TextureCache& textures);
  ~ScreenPainter();
  ScreenPainter(const ScreenPainter&) = delete;
  ScreenPainter& operator=(const ScreenPainter&) = delete;

  int width() const;   // pixels of the drawing surface
  int height() const;  // pixels of the drawing surface

  // ---- Shapes (pixels)
  void fillRect(Rect r, Color color);
  void fillRoundedRect(Rect r, float cornerRadius, Color color);  // radius clamped to half the short side
  void fillCircle(Vec2 center, float radius, Color color);
  // A convex polygon, corners in order (either winding); cheaper than fillPolygon.
  void fillConvexPolygon(std::span<const Vec2> corners, Color color);
  // Any simple polygon (convex or not, either winding), corners in order.
  void fillPolygon(std::span<const Vec2> corners, Color color);
  // A straight line `width` pixels wide with square ends.
  void drawLine(Vec2 from, Vec2 to, float width, Color color);
  // A strip through the points; width and colour are given per point and blend between them.
  void drawPolyline(std::span<const Vec2> points, std::span<const float> widths, std::span<const Color> colors);
  // Triangles with a colour per corner (three corners per triangle).
  void fillTriangles(std::span<const Vec2> corners, std::span<const Color> colors);

  // ---- Text (DejaVu Sans). `sizePixels` is the font size in pixels (a line is about 1.17 times
  // that high, as fonts go). Lines break at '\n' and
  // are aligned within the box by `align`. The box is placed so that its (align, verticalAlign)
  // point sits at `anchor`; `rotation` turns it about the anchor, degrees counter-clockwise.
  void drawText(std::string_view text, Vec2 anchor, float sizePixels, Color color,
                TextAlign align = TextAlign::Left, TextVerticalAlign verticalAlign = TextVerticalAlign::Top,
                float rotation = 0.0f);
  Vec2 measureText(std::string_view text, float sizePixels);  // width and height of the box, pixels

  // ---- Pictures: a writable texture stretched over a quad (corners: top-left, top-right,
  // bottom-right, bottom-left of the picture), tinted by `tint`.
  void drawTexture(WritableTexture& texture, const Vec2 (&corners)[4], Color tint);

  // ---- Clipping. Drawing is limited to the clip rect; push intersects with the current one.
  void pushClipRect(Rect r);
  void popClipRect();
  void setClipRect(Rect r);  // replaces the whole stack with one rect
  void clearClipRect();      // no clipping
  Rect clipRect() const;     // the current clip (the whole surface when none)

  // ---- Engine side
  void clear(Color color);  // fills the current clip rect (or everything) without blending
  void flush();             // sends the batched triangles (called before presenting)
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // Triangles sent to the back end so far (for benchmarks).
  int64_t trianglesDrawn() const { return trianglesDrawn_; }
  // Segments for a curve of this many pixels radius (shared by world shapes).
  static int segmentsForRadius(float radiusPixels);

 private:
  struct Batch;
  void addTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  // The software back end fills convex shapes of one colour as pixel rows (merged into rectangles
  // where rows match), which it draws far faster than triangles; false when it cannot.
  bool fillSpans(std::span<const Vec2> corners, Color color);
  void flushRects();
  void addPolygonTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void fillUprightGradient(Vec2 a, Vec2 b, float halfWidth, Color ca, Color cb);
  void addTexturedQuad(SDL_Texture* texture, const Vec2 (&corners)[4], Color color);
  void setBatchTexture(SDL_Texture* texture);
  void applyClip();

  SDL_Renderer* renderer_;
  FontCache& fonts_;
  TextureCache& textures_;
  std::unique_ptr<Batch> batch_;
  int64_t trianglesDrawn_ = 0;
  bool software_ = false;              // the back end rasterises on the processor

  std::vector<Rect> clipStack_;
  std::vector<Vec2> scratch_;
  std::vector<int> scratchIndices_;
};

}  // namespace platform
