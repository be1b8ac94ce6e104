#pragma once
// The interface as it stands this instant: every canvas laid out, and every graphic listed in
// drawing order (canvases by sort order, then creation order; within a canvas, hierarchy order),
// with what its canvas groups and masks make of it. Drawing walks the list forwards; pointer hit
// tests walk it backwards, so the window and headless runs hit exactly what is drawn on top.
#include <cstdint>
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
  // Lays out every active canvas (top-down) and lists its graphics; skipped when nothing the last
  // one read has changed (the scene's shape, and the poses, rects, groups and canvas settings of
  // what it visited, all compared by value, so direct field writes count as well as setters).
  void rebuild(World& world);
  int rebuildCount() const { return rebuilds_; }  // full rebuilds so far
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
  // What the tree depends on besides the scene's shape, as numbers, into `out`.
  void sign(std::vector<float>& out) const;

  std::vector<UiEntry> entries_;
  std::vector<PendingCanvas> canvases_;
  std::vector<const SceneObject*> read_;  // objects the last rebuild read, canvas ancestors included
  std::vector<float> signature_;          // sign() after the last rebuild
  std::vector<float> scratch_;
  uint64_t revision_ = 0;
  bool built_ = false;
  int rebuilds_ = 0;
};

}  // namespace platform
