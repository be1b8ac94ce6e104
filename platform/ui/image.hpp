#pragma once
// A coloured rectangle over its element's rect (there are no picture files): panels, buttons,
// bars, click blockers. It can round its corners and show only part of itself, a gauge filling
// horizontally, vertically or around its centre.
#include <vector>

#include "platform/ui/graphic.hpp"

namespace platform {

enum class ImageFillMethod {
  Simple,      // the whole rect
  Horizontal,  // `fillAmount` of the width, from the left (origin 0) or the right (origin 1)
  Vertical,    // `fillAmount` of the height, from the bottom (origin 0) or the top (origin 1)
  Radial360,   // a pie of `fillAmount` turns about the centre, starting at the origin's side
};

class Image : public Graphic {
 public:
  ImageFillMethod fillMethod = ImageFillMethod::Simple;
  float fillAmount = 1.0f;     // 0..1
  int fillOrigin = 0;          // Horizontal/Vertical: 0 left/bottom, 1 right/top; Radial360: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;   // Radial360
  float cornerRadius = 0.0f;   // canvas units; rounds Simple, Horizontal and Vertical shapes

  // The drawn outline in the element's own units, corners in order (empty when nothing shows).
  void localShape(std::vector<Vec2>& out) const;
  void draw(UiPainter& painter, float groupAlpha) override;

 private:
  std::vector<Vec2> local_;
  std::vector<Vec2> screen_;
};

}  // namespace platform
