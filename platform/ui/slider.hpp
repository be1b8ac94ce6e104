#pragma once
// A slider (also the game's volume and rule bars): a value between minValue and maxValue set by
// pressing or dragging along its track, shown by a fill and a handle. onValueChanged carries the
// new value on every real change, by drag or by code (setValue), as the bars' handlers expect.
#include "platform/input/signal.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  Signal<float> onValueChanged;
  Ref<RectTransform> fillRect;    // stretched from the track's start to the value
  Ref<RectTransform> handleRect;  // placed at the value
  Ref<RectTransform> trackRect;   // the area a pointer maps onto; the slider's own rect when not set
  SliderDirection direction = SliderDirection::LeftToRight;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);  // keeps the value within (notifies if that moves it)
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);

  float value() const { return value_; }
  void setValue(float v);  // clamped (and rounded); notifies on a change
  void setValueWithoutNotify(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);

  uint32_t pointerEvents() const override { return pointer_events::kDown | pointer_events::kDrag; }
  bool dragsWithoutThreshold() const override { return true; }
  void onPointerDown(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onCreated() override;

 private:
  void set(float v, bool notify);
  float clampValue(float v) const;
  void updateVisuals();
  void valueFromPointer(Vec2 screen);

  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
  bool wholeNumbers_ = false;
};

}  // namespace platform
