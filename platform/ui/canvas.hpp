#pragma once
// A canvas: the root of a tree of user-interface elements, drawn over the world in screen space.
// Its own rect covers the screen in canvas units; one canvas unit is `scaleFactor()` pixels, so a
// menu laid out for the reference resolution keeps its proportions on any screen:
//   scale = 2 ^ lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight)
// (0 follows the width, 1 the height, 0.5 the geometric mean).
//
// The canvas object's transform is kept at the screen centre with the scale factor, so the world
// position of any element below it is its position in screen pixels (bottom-left origin, y up),
// the same pixels as the touches.
//
// Canvases draw and take pointers in sort order (higher on top); within one canvas, later in the
// hierarchy is on top. A nested canvas with `overrideSorting` sorts by its own order.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/ui/ui_settings.hpp"

namespace platform {

enum class CanvasScaleMode {
  ConstantPixelSize,    // one canvas unit = `scaleFactor` pixels
  ScaleWithScreenSize,  // from the reference resolution (formula above)
};

struct CanvasDefinition {
  int sortOrder = 0;                   // higher draws on top and takes pointers first
  bool overrideSorting = false;        // nested canvas: sort by own order instead of the parent's
  CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{ui::settings::kDefaultReferenceWidth, ui::settings::kDefaultReferenceHeight};  // pixels
  float matchWidthOrHeight = 0.0f;     // 0 width .. 1 height
  float constantScaleFactor = 1.0f;    // ConstantPixelSize only
};

class Canvas : public Component {
 public:
  explicit Canvas(CanvasDefinition definition = {}) : def(definition) {}

  CanvasDefinition def;

  // Pixels per canvas unit for a screen size (pixels).
  static float scaleFor(const CanvasDefinition& def, Vec2 screenPixels);
  float scaleFactor() const;  // now, for the current screen
  Vec2 screenSize() const;    // pixels (from the UI system; a default without one)
  Vec2 size() const;          // canvas units: the screen divided by the scale factor
  // A root canvas is one without a canvas above it; nested ones only matter with overrideSorting.
  bool isRoot() const;
  Canvas* rootCanvas();
  // Sort order that decides drawing and pointer priority.
  int effectiveSortOrder() const;

  // Keeps the transform of a root canvas at the screen centre with the scale factor.
  void place();

  void onCreated() override { place(); }
};

}  // namespace platform
