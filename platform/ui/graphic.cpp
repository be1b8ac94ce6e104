#include "platform/ui/graphic.hpp"

#include "platform/runtime/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace platform {

RectTransform* Graphic::rectTransform() const { return object().getComponent<RectTransform>(); }

Color Graphic::drawColor(float groupAlpha) const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

}  // namespace platform
