#pragma once
// Something the interface draws inside its element's rect: the base of images and texts. A
// graphic with `raycastTarget` takes pointers over its rect, so an image placed over other
// controls blocks them (click blockers); the pointer then goes to the first control at or above
// the graphic in the hierarchy, or nowhere.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/tween/colorable.hpp"

namespace platform {

class RectTransform;
class UiPainter;

class Graphic : public Component, public Colorable {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};  // the graphic's own colour
  Color tweenColor() const override { return color; }
  void setTweenColor(Color c) override { color = c; }
  bool raycastTarget = true;           // takes (and so blocks) pointers

  RectTransform* rectTransform() const;
  // Multiplied into the colour by controls (press and disabled tints).
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  // The colour drawn: colour x tint, alpha x the canvas groups' alpha.
  Color drawColor(float groupAlpha) const;

  virtual void draw(UiPainter& painter, float groupAlpha) = 0;

 private:
  Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace platform
