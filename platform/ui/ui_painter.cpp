/*
 * Passes interface drawing on to the screen painter with y mirrored about the screen height, which
 * is read again on each call so that a resize needs no handling here.
 */
#include "platform/ui/ui_painter.hpp"

#include "platform/render/screen_painter.hpp"

namespace platform {

// The screen painter counts y down from the top; the interface counts it up from the bottom.

void ScreenUiPainter::fillPolygon(std::span<const Vec2> corners, Color color) {
  if (color.a <= 0.0f) return;
  const float h = static_cast<float>(painter_.height());
  // Clearing keeps the vector's storage, so later polygons can reuse it.
  flipped_.clear();
  for (Vec2 p : corners) flipped_.push_back({p.x, h - p.y});
  painter_.fillPolygon(flipped_, color);
}

void ScreenUiPainter::drawText(std::string_view text, Vec2 anchor, float sizePixels, Color color,
                               TextAnchor alignment, float rotation) {
  if (color.a <= 0.0f) return;
  // MiddleRight is 5: 5 % 3 = 2 gives Right and 5 / 3 = 1 gives Middle.
  const int index = static_cast<int>(alignment);
  const TextAlign h = index % 3 == 0 ? TextAlign::Left : index % 3 == 1 ? TextAlign::Center : TextAlign::Right;
  const TextVerticalAlign v = index / 3 == 0   ? TextVerticalAlign::Top
                              : index / 3 == 1 ? TextVerticalAlign::Middle
                                               : TextVerticalAlign::Bottom;
  painter_.drawText(text, {anchor.x, static_cast<float>(painter_.height()) - anchor.y}, sizePixels, color, h, v, rotation);
}

void ScreenUiPainter::pushClip(const UiRect& box) {
  const float h = static_cast<float>(painter_.height());
  // The box's top edge becomes its smallest y: on a screen 600 high, a box from 100 to 250 starts
  // at 600 - 250 = 350.
  painter_.pushClipRect({box.min.x, h - box.max().y, box.size.x, box.size.y});
}

void ScreenUiPainter::popClip() { painter_.popClipRect(); }

}  // namespace platform
