/*
 * Turns pointer positions and values set by code into one value within the range, and shows it by
 * moving the anchors of the fill and the handle. Presses and drags go through valueFromPointer and
 * setNormalizedValue; they and the setters all end in set, which stores, redraws and then
 * notifies.
 */
#include "platform/ui/slider.hpp"

#include <cmath>

#include "platform/runtime/scene_object.hpp"

namespace platform {

namespace {
bool horizontal(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft; }
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Slider::onCreated() {
  Selectable::onCreated();
  updateVisuals();
}

float Slider::clampValue(float v) const {
  // The bounds are sorted first, so a range given backwards, such as 10 to 0, still clamps to
  // 0..10.
  v = clampf(v, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::setRange(float min, float max) {
  min_ = min;
  max_ = max;
  set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  set(value_, true);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  const bool changed = v != value_;
  value_ = v;
  updateVisuals();
  // Comes last so that handlers see the new value and visuals. A handler that sets the same value
  // again finds no change, which ends the recursion.
  if (changed && notify) onValueChanged.emit(v);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero below.
  if (max_ == min_) return 0.0f;
  return clampf((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(lerpf(min_, max_, t)); }

void Slider::updateVisuals() {
  float t = normalizedValue();
  // From here t counts from the left or bottom: RightToLeft at 0.25 puts the handle at 0.75 and
  // the fill over 0.75..1.
  if (reversed(direction)) t = 1.0f - t;
  const bool h = horizontal(direction);
  if (RectTransform* fill = fillRect.get()) {
    // The fill runs from the track's start to the value.
    Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    if (h) {
      lo.x = reversed(direction) ? t : 0.0f;
      hi.x = reversed(direction) ? 1.0f : t;
    } else {
      lo.y = reversed(direction) ? t : 0.0f;
      hi.y = reversed(direction) ? 1.0f : t;
    }
    fill->setAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    if (h) lo.x = hi.x = t;
    else lo.y = hi.y = t;
    handle->setAnchors(lo, hi);
  }
}

void Slider::valueFromPointer(Vec2 screen) {
  RectTransform* track = trackRect.get();
  if (!track) track = object().getComponent<RectTransform>();
  if (!track) return;
  const UiRect r = track->rect();
  const Vec2 local = track->screenToLocal(screen);
  const bool h = horizontal(direction);
  const float extent = h ? r.size.x : r.size.y;
  if (extent <= 0.0f) return;
  // With r.min.x at -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75. Pointers past
  // the track's ends give 0 or 1.
  float t = clampf(((h ? local.x - r.min.x : local.y - r.min.y)) / extent, 0.0f, 1.0f);
  if (reversed(direction)) t = 1.0f - t;
  setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEventData& e) {
  Selectable::onPointerDown(e);
  if (isInteractable()) valueFromPointer(e.position);
}

void Slider::onDrag(const PointerEventData& e) {
  if (isInteractable()) valueFromPointer(e.position);
}

}  // namespace platform
