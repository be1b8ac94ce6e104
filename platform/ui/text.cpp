/*
 * Draws a string at the point of its rect that the alignment names, with the pixel size and
 * rotation taken from the transform.
 */
#include "platform/ui/text.hpp"

#include "platform/runtime/transform.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

Vec2 Text::localAnchor() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  const UiRect r = rt->rect();
  const int index = static_cast<int>(alignment);
  // The anchors are numbered row by row, three to a row: LowerLeft is 6, so fx is 0 and fy is 1 -
  // 0.5 * 2 = 0.
  const float fx = 0.5f * static_cast<float>(index % 3);        // left, centre, right
  const float fy = 1.0f - 0.5f * static_cast<float>(index / 3);  // upper, middle, lower
  return {r.min.x + r.size.x * fx, r.min.y + r.size.y * fy};
}

void Text::draw(UiPainter& painter, float groupAlpha) {
  const RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  const float pixels = fontSize * std::fabs(transform().lossyScale().y);
  if (pixels < 0.5f) return;
  painter.drawText(text, rt->localToScreen(localAnchor()), pixels, drawColor(groupAlpha), alignment, transform().rotation());
}

}  // namespace platform
