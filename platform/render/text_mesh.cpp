#include "platform/render/text_mesh.hpp"

#include <cmath>

#include "platform/render/affine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_settings.hpp"

namespace platform {

float TextMesh::worldFontSize() const {
  return static_cast<float>(fontSize) * characterSize * render::settings::kTextWorldUnitsPerFontPixel;
}

bool TextMesh::worldBounds(Rect& bounds) const {
  if (text.empty()) return false;
  // Before the first draw the box is guessed from the character count (wide enough to cull safely).
  Vec2 box = lastBoxSize_;
  if (box.x <= 0.0f) box = {worldFontSize() * static_cast<float>(text.size()), worldFontSize() * 1.2f};
  Vec3 s = transform().lossyScale();
  // The box's whole diagonal on each side of the anchor holds it under any alignment and rotation.
  float extent = std::sqrt(box.x * box.x * s.x * s.x + box.y * box.y * s.y * s.y);
  Vec2 p = transform().position().xy();
  bounds = {p.x - extent, p.y - extent, 2.0f * extent, 2.0f * extent};
  return true;
}

void TextMesh::draw(const Camera& camera, ScreenPainter& painter) {
  if (text.empty()) return;
  const Transform& t = transform();
  Vec3 s = t.lossyScale();
  float ppu = camera.pixelsPerUnit();
  float sizePx = worldFontSize() * std::fabs(s.y) * ppu;
  if (sizePx < 0.5f) return;
  Vec2 anchor = Affine2::ofCamera(camera).apply(t.position().xy());
  float rotation = t.rotation() - camera.transform().rotation();
  painter.drawText(text, anchor, sizePx, color, alignment, verticalAlignment, rotation);
  Vec2 px = painter.measureText(text, sizePx);
  lastBoxSize_ = ppu > 0.0f ? Vec2{px.x / ppu / std::max(std::fabs(s.x), 1e-6f), px.y / ppu / std::max(std::fabs(s.y), 1e-6f)}
                            : Vec2{};
}

}  // namespace platform
