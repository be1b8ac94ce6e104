/*
 * Finds the rect a graphic is drawn in and combines its own colour, tint and group alpha.
 */
#include "platform/ui/graphic.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

RectTransform* Graphic::rectTransform() const { return object().getComponent<RectTransform>(); }

Color Graphic::drawColor(float groupAlpha) const {
  Color c = color * tint_;
  c.a *= groupAlpha;
  return c;
}

}  // namespace platform
