#pragma once
// A sprite drawn as a coloured shape. The shape is `size` local units wide and high, centred on
// the object's origin plus `offset`, and follows the object's transform (position, rotation,
// scale; a negative scale mirrors too). There are no image files: the game's pictures are these
// shapes, or a writable texture stretched over the rectangle.
//
// Visibility: each frame the renderer tests the sprite's world bounds against every camera's
// rectangle and calls onBecameVisible / onBecameInvisible on all components of the sprite's
// object when that changes, for the sprites whose object holds a component with such a hook. A sprite that is switched off, or whose object is inactive, counts
// as not visible. Sprites start invisible, so the first frame in view sends onBecameVisible.
#include <memory>
#include <vector>

#include "platform/render/renderable.hpp"
#include "platform/runtime/math.hpp"
#include "platform/tween/colorable.hpp"

namespace platform {

class WritableTexture;

enum class SpriteShape {
  Rectangle,         // size.x by size.y
  RoundedRectangle,  // corners rounded by cornerRadius
  Circle,            // an ellipse filling the size (a circle when size.x == size.y)
  Capsule,           // a rectangle with round ends along its longer side
  Polygon,           // `points`, local units (size is not used)
  Tiled,             // a rectangle filled with `tilePattern` cells of `tileSize`
};

enum class TilePattern {
  Checker,  // cells alternate colour and tileColor in both directions
  Stripes,  // horizontal bands of tileSize.y alternate colour and tileColor
};

class Sprite : public Renderable, public Colorable {
 public:
  Sprite() = default;
  Sprite(SpriteShape shapeDrawn, Vec2 localSize, Color tint) : shape(shapeDrawn), size(localSize), color(tint) {}

  SpriteShape shape = SpriteShape::Rectangle;  // what is drawn
  Vec2 size{1.0f, 1.0f};                       // local units
  Vec2 offset{};                               // centre of the shape from the object's origin, local units
  Color color{1.0f, 1.0f, 1.0f, 1.0f};         // fill colour; alpha blends
  bool flipX = false;                          // mirrors left-right about the object's origin
  bool flipY = false;                          // mirrors up-down about the object's origin
  float cornerRadius = 0.1f;                   // RoundedRectangle corners, local units
  std::vector<Vec2> points;                    // Polygon corners in order, local units
  TilePattern tilePattern = TilePattern::Checker;
  Vec2 tileSize{0.5f, 0.5f};                   // Tiled cell size, local units
  Color tileColor{0.0f, 0.0f, 0.0f, 1.0f};     // Tiled second colour
  // When set, the rectangle shows this picture tinted by `color` (Rectangle shape only).
  std::shared_ptr<WritableTexture> texture;

  // True while the sprite was inside some camera's rectangle at the last drawn frame. The
  // renderer follows only sprites whose object has a component with a visibility hook; for the
  // others this asks now, with the sprite's bounds of now against the last frame's cameras.
  bool isVisible() const;

  // The shape's outline in local units (mirroring applied), for drawing and bounds. Curved
  // shapes are cut into `segments` per full turn.
  void outline(std::vector<Vec2>& out, int segments) const;

  Color tweenColor() const override { return color; }
  void setTweenColor(Color c) override { color = c; }

  bool worldBounds(Rect& bounds) const override;
  void draw(const Camera& camera, ScreenPainter& painter) override;

 private:
  friend class Renderer;
  bool visible_ = false;
  bool watched_ = false;  // followed each frame (see isVisible)
  uint64_t watchedPass_ = 0;
  std::vector<Vec2> outline_;  // scratch, kept to avoid allocating each frame
};

}  // namespace platform
