#pragma once
// A scroll view: content larger than its viewport, moved by dragging, coasting on after a
// release (inertia) and kept inside the viewport (clamped). The position is also read and set as
// a normalised position per axis: 0 shows the content's left/bottom end, 1 its right/top end.
// onValueChanged carries the normalised position whenever the content moved in a frame (by drag,
// coasting or code), once per frame, after the frame hooks.
//
// The content must be a direct child of the viewport (the usual Viewport / Content pair); the
// viewport is the scroll view's own rect when none is given. Time is unscaled: a paused game
// scrolls its menus.
#include "platform/input/signal.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"
#include "platform/ui/pointer_handler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_settings.hpp"

namespace platform {

enum class ScrollMovement {
  Unrestricted,  // content goes anywhere
  Clamped,       // content edges never come inside the viewport's
};

class ScrollView : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // own rect when not set
  bool horizontal = true;
  bool vertical = true;
  ScrollMovement movement = ScrollMovement::Clamped;
  bool inertia = true;
  float decelerationRate = ui::settings::kDefaultDecelerationRate;  // share of speed left after 1 s
  Signal<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }  // canvas units per second
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float x);
  void setVerticalNormalizedPosition(float y);

  uint32_t pointerEvents() const override { return pointer_events::kDrag; }
  void onBeginDrag(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData& e) override;
  void onLateFrame() override;
  void onDisabled() override;

 private:
  RectTransform* view() const;
  // The content's box in the viewport's units (lower-left, upper-right), grown to the viewport's
  // size on an axis where it is smaller, around the content's pivot.
  void contentBounds(Vec2& lo, Vec2& hi) const;
  // How far the content must move for its bounds (shifted by `shift`) to stay clamped.
  Vec2 clampOffset(Vec2 shift) const;
  Vec2 contentPosition() const;
  void setContentPosition(Vec2 p);
  float axisNormalized(int axis) const;
  void setAxisNormalized(int axis, float value);

  Vec2 velocity_;
  Vec2 pointerStart_;       // viewport units
  Vec2 contentStart_;
  Vec2 previousPosition_;   // content position at the last frame
  bool havePrevious_ = false;
  bool dragging_ = false;
};

}  // namespace platform
