/*
 * Works out the scale, size and sort order of a canvas and keeps a root canvas centred on the
 * screen. Scale flows from the topmost canvas: nested ones ask it, and it computes its own from
 * the definition and the screen size. place() writes that result into the transform.
 */
#include "platform/ui/canvas.hpp"

#include <cmath>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {

float Canvas::scaleFor(const CanvasDefinition& def, Vec2 screen) {
  if (def.scaleMode == CanvasScaleMode::ConstantPixelSize) return def.constantScaleFactor;
  if (screen.x <= 0.0f || screen.y <= 0.0f || def.referenceResolution.x <= 0.0f || def.referenceResolution.y <= 0.0f)
    return 1.0f;
  // Blending logarithms averages ratios: a screen twice the reference width and half its height
  // gives 1 and -1, so a match of 0.5 yields scale 1, where a plain average would yield 1.25.
  const float logW = std::log2(screen.x / def.referenceResolution.x);
  const float logH = std::log2(screen.y / def.referenceResolution.y);
  return std::exp2(lerpf(logW, logH, clampf(def.matchWidthOrHeight, 0.0f, 1.0f)));
}

Vec2 Canvas::screenSize() const {
  if (auto* ui = world().system<UiSystem>()) return ui->screenSize();
  return {static_cast<float>(ui::settings::kDefaultReferenceWidth), static_cast<float>(ui::settings::kDefaultReferenceHeight)};
}

float Canvas::scaleFactor() const {
  if (!isRoot()) {
    // The topmost canvas is a root itself, so this recursion ends after one step.
    if (auto* parent = const_cast<Canvas*>(this)->rootCanvas(); parent && parent != this) return parent->scaleFactor();
  }
  return scaleFor(def, screenSize());
}

Vec2 Canvas::size() const {
  const float s = scaleFactor();
  const Vec2 screen = screenSize();
  return s > 0.0f ? screen / s : screen;
}

bool Canvas::isRoot() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->object().getComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->object().getComponent<Canvas>()) root = c;
  return root;
}

int Canvas::effectiveSortOrder() const {
  // Without the override, a nested canvas takes the order of the topmost canvas, not of the
  // nearest one above.
  if (isRoot() || def.overrideSorting) return def.sortOrder;
  return const_cast<Canvas*>(this)->rootCanvas()->def.sortOrder;
}

void Canvas::place() {
  if (!isRoot()) return;
  const Vec2 screen = screenSize();
  const float s = scaleFactor();
  Transform& t = transform();
  // The root's parent, if any, is not part of the user interface: place in world terms.
  const Vec3 want{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  // Each part is written only when it differs, so repeated calls leave a settled transform
  // untouched.
  if (!(t.position() == want)) t.setPosition(want);
  if (t.rotation() != 0.0f) t.setRotation(0.0f);
  const Vec3 scale{s, s, 1.0f};
  if (!(t.localScale() == scale)) t.setLocalScale(scale);
}

}  // namespace platform
