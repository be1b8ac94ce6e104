#pragma once
// An orthographic 2-D camera. It looks along -z from its object's position; its object's rotation
// turns the view. `orthographicSize` is half the view height in world units; the width follows
// from the aspect of its pixel rect (its viewport times the screen). Several cameras may exist:
// the renderer draws them by increasing `depth`, each into its viewport.
//
// Screen points are pixels with the origin at the BOTTOM-LEFT corner and y up, as pointer and
// touch positions come from the input service; world points are metres with y up. (The screen
// painter, below the game, counts y down from the top: the renderer converts.)
#include "platform/render/rect.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;           // half the view height, world units
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // fills the viewport before drawing
  bool clearsBackground = true;            // false: draws over what cameras before it drew
  float depth = 0.0f;                      // lower depths draw first
  Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};   // part of the screen, 0..1, origin bottom-left

  // The camera's rectangle on the screen, pixels from the bottom-left (viewport times the screen).
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  float aspect() const;           // width / height of the pixel rect
  float pixelsPerUnit() const;    // screen pixels per world unit
  float halfWidth() const { return orthographicSize * aspect(); }  // world units

  // Conversions between world points (metres, y up) and screen pixels (bottom-left, y up).
  Vec2 worldToScreenPoint(Vec2 world) const;
  Vec2 screenToWorldPoint(Vec2 screen) const;
  // The viewed part of the world, axis-aligned (grown to hold a turned view).
  Rect worldRect() const;
  // True when the world rectangle overlaps what this camera sees.
  bool sees(const Rect& worldBounds) const { return worldRect().overlaps(worldBounds); }

  // Engine side: the screen size in pixels (the renderer's, else the default window size), and
  // the pixel rect in the painter's top-left, y-down pixels.
  Vec2 screenSize() const;
  Rect painterRect() const;
};

}  // namespace platform
