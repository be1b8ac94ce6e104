#pragma once
// The interface as it stands this instant: every canvas laid out, and every graphic listed in
// drawing order (canvases by sort order, then creation order; within a canvas, hierarchy order),
// with what its canvas groups and masks make of it. Drawing walks the list forwards; pointer hit
// tests walk it backwards, so the window and headless runs hit exactly what is drawn on top.
#include <vector>

#include "platform/runtime/math.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

class World;
class SceneObject;
class Graphic;
class Canvas;

struct UiEntry {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;           // canvas groups' alpha
  bool blocksRaycasts = true;   // canvas groups let pointers hit it
  bool clipped = false;         // a mask above limits it to `clip`
  UiRect clip;                  // screen pixels
};

class UiTree {
 public:
  // Lays out every active canvas (top-down) and lists its graphics.
  void rebuild(World& world);
  const std::vector<UiEntry>& entries() const { return entries_; }
  // The topmost graphic that takes pointers at a screen point, or null.
  const UiEntry* hit(Vec2 screen) const;

 private:
  struct PendingCanvas {
    Canvas* canvas;
    CanvasGroupState state;
    size_t discovery;
    bool visited;
  };
  void visit(SceneObject& object, CanvasGroupState state, bool clipped, UiRect clip, bool isCanvasRoot);

  std::vector<UiEntry> entries_;
  std::vector<PendingCanvas> canvases_;
};

}  // namespace platform
