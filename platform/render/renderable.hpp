#pragma once
// The base of everything the renderer draws through the cameras: sprites, lines, texts,
// particle systems and trails. Sorting: lower `sortingLayer` first, then lower `sortingOrder`,
// then the farther object (larger world z) first, then creation order.
#include "platform/render/rect.hpp"
#include "platform/runtime/component.hpp"

namespace platform {

class Camera;
class ScreenPainter;

class Renderable : public Component {
 public:
  int sortingLayer = 0;  // coarse draw order: higher layers cover lower ones
  int sortingOrder = 0;  // draw order inside a layer: higher covers lower

  // World bounds for culling (and visibility for sprites); false when there is nothing to draw.
  virtual bool worldBounds(Rect& bounds) const = 0;
  // Draws through `camera` (the painter is already clipped to the camera's viewport).
  virtual void draw(const Camera& camera, ScreenPainter& painter) = 0;
  // Per-frame simulation on the scaled frame time (particles, trails); most draw without one.
  virtual void simulate(float /*seconds*/) {}
  // True for the ones that simulate, so the renderer skips the rest.
  virtual bool simulates() const { return false; }
};

// The base of the renderables that simulate (particles, trails): the renderer keeps their list
// apart, so simulating costs what simulates, not every drawable.
class SimulatedRenderable : public Renderable {
 public:
  bool simulates() const override { return true; }
};

}  // namespace platform
