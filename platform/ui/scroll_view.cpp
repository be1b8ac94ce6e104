/*
 * Moves a content rect within a viewport by dragging, coasting and normalized positions. A drag
 * places the content directly; onLateFrame measures its speed meanwhile, lets it coast after
 * release and reports movement since the last frame. Clamping and normalized positions both rest
 * on contentBounds, which works in the viewport's units and needs the content to be the viewport's
 * direct child.
 */
#include "platform/ui/scroll_view.hpp"

#include <cmath>

#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

namespace {
float axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void setAxis(Vec2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; }
}  // namespace

RectTransform* ScrollView::view() const {
  // Without a separate viewport, the scroll view's own rect serves.
  if (RectTransform* v = viewport.get()) return v;
  return object().getComponent<RectTransform>();
}

Vec2 ScrollView::contentPosition() const {
  RectTransform* c = content.get();
  return c ? c->transform().localPosition().xy() : Vec2{};
}

void ScrollView::setContentPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  // A switched-off axis keeps its present position, whatever the caller asks for.
  if (!horizontal) p.x = contentPosition().x;
  if (!vertical) p.y = contentPosition().y;
  const Vec3 lp = c->transform().localPosition();
  if (lp.x != p.x || lp.y != p.y) c->transform().setLocalPosition({p.x, p.y, lp.z});
}

void ScrollView::contentBounds(Vec2& lo, Vec2& hi) const {
  RectTransform* c = content.get();
  RectTransform* v = view();
  lo = hi = {};
  if (!c || !v) return;
  // The sums below use only the content's local transform, which is in the viewport's units just
  // when the viewport is its parent. Otherwise the bounds stay zero.
  if (c->transform().parent() != &v->transform()) {
    log::warning(std::string(ui::settings::kLogScrollContentParent) + object().name);
    return;
  }
  // Content corners in the viewport's units: its local rect moved and scaled by its transform.
  const UiRect r = c->rect();
  const Vec3 s = c->transform().localScale();
  const Vec2 p = c->transform().localPosition().xy();
  lo = p + Vec2{r.min.x * s.x, r.min.y * s.y};
  hi = p + Vec2{r.max().x * s.x, r.max().y * s.y};
  const UiRect vr = v->rect();
  for (int a = 0; a < 2; ++a) {
    // Content smaller than the view is padded to the view's size about its pivot, so it has no
    // room to scroll. A 300 high content in a 400 high view with pivot 1 gets all 100 added below
    // and rests at the top.
    const float extra = axis(vr.size, a) - (axis(hi, a) - axis(lo, a));
    if (extra > 0.0f) {
      const float piv = axis(c->pivot(), a);
      setAxis(lo, a, axis(lo, a) - extra * piv);
      setAxis(hi, a, axis(hi, a) + extra * (1.0f - piv));
    }
  }
}

// Gives the correction to add after moving the content by shift, without moving anything itself;
// zero when the move stays within the ends.
Vec2 ScrollView::clampOffset(Vec2 shift) const {
  Vec2 offset;
  if (movement != ScrollMovement::Clamped) return offset;
  RectTransform* v = view();
  if (!v || !content) return offset;
  Vec2 lo, hi;
  contentBounds(lo, hi);
  lo += shift;
  hi += shift;
  const UiRect vr = v->rect();
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    // In a view from 0 to 400, content from 50 to 650 would leave a gap at the low end and gets
    // -50; content from -300 to 350 gets +50. The padded bounds are no smaller than the view, so
    // one correction per axis is enough.
    if (axis(lo, a) > axis(vr.min, a)) setAxis(offset, a, axis(vr.min, a) - axis(lo, a));
    else if (axis(hi, a) < axis(vr.max(), a)) setAxis(offset, a, axis(vr.max(), a) - axis(hi, a));
  }
  return offset;
}

float ScrollView::axisNormalized(int a) const {
  RectTransform* v = view();
  if (!v || !content) return 0.0f;
  Vec2 lo, hi;
  contentBounds(lo, hi);
  const UiRect vr = v->rect();
  const float spare = (axis(hi, a) - axis(lo, a)) - axis(vr.size, a);
  // With no room to scroll there is nothing to divide by, so the answer is one end or the other.
  if (spare <= 0.0f) return axis(vr.min, a) > axis(lo, a) ? 1.0f : 0.0f;
  // 0 shows the left or bottom end, 1 the right or top. A view from 0 to 400 over content from
  // -150 to 450 has 200 spare and gives 150 / 200 = 0.75.
  return (axis(vr.min, a) - axis(lo, a)) / spare;
}

Vec2 ScrollView::normalizedPosition() const { return {axisNormalized(0), axisNormalized(1)}; }

void ScrollView::setAxisNormalized(int a, float value) {
  RectTransform* v = view();
  if (!v || !content) return;
  Vec2 lo, hi;
  contentBounds(lo, hi);
  const UiRect vr = v->rect();
  const float spare = (axis(hi, a) - axis(lo, a)) - axis(vr.size, a);
  // The inverse of axisNormalized: 0.75 of 200 spare puts the low edge 150 below the view's. The
  // value isn't limited to 0..1 here.
  const float wantLo = axis(vr.min, a) - value * spare;
  Vec2 p = contentPosition();
  setAxis(p, a, axis(p, a) + wantLo - axis(lo, a));
  const Vec3 lp = content->transform().localPosition();
  // Written directly because setContentPosition would refuse an axis that is switched off.
  if (axis(p, a) != axis(lp.xy(), a)) content->transform().setLocalPosition({p.x, p.y, lp.z});
}

void ScrollView::setNormalizedPosition(Vec2 p) {
  setAxisNormalized(0, p.x);
  setAxisNormalized(1, p.y);
  // Otherwise leftover coasting would carry the content away from the place just set.
  velocity_ = {};
}
void ScrollView::setHorizontalNormalizedPosition(float x) {
  setAxisNormalized(0, x);
  velocity_.x = 0.0f;
}
void ScrollView::setVerticalNormalizedPosition(float y) {
  setAxisNormalized(1, y);
  velocity_.y = 0.0f;
}

void ScrollView::onBeginDrag(const PointerEventData& e) {
  RectTransform* v = view();
  if (!v || !isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  // From the press point, so the content stays under the finger despite the drag threshold.
  pointerStart_ = v->screenToLocal(e.pressPosition);
  contentStart_ = contentPosition();
}

void ScrollView::onDrag(const PointerEventData& e) {
  RectTransform* v = view();
  if (!dragging_ || !v) return;
  // Worked out from the start of the drag rather than by adding deltas, so a finger that ran 50
  // past an end must come back 50 before the content follows.
  Vec2 target = contentStart_ + (v->screenToLocal(e.position) - pointerStart_);
  target += clampOffset(target - contentPosition());
  setContentPosition(target);
}

// The velocity is kept, for onLateFrame to coast on.
void ScrollView::onEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::onDisabled() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::onLateFrame() {
  const float dt = world().unscaledDeltaTime();
  if (!content) return;
  if (!dragging_ && dt > 0.0f) {
    Vec2 pos = contentPosition();
    Vec2 offset = clampOffset({});
    if (inertia) {
      // The power makes the slowdown independent of the frame rate: at a rate of 0.25, one step of
      // 1 and two of 0.5 both leave a quarter.
      velocity_ = velocity_ * std::pow(decelerationRate, dt);
      if (velocity_.length() < ui::settings::kStopSpeed) velocity_ = {};
      pos += velocity_ * dt;
      // The position is tested before it is applied, so the content never shows past an end for a
      // frame.
      offset = clampOffset(pos - contentPosition());
    } else {
      velocity_ = {};
    }
    // Hitting an end stops coasting along that axis.
    if (offset.x != 0.0f) velocity_.x = 0.0f;
    if (offset.y != 0.0f) velocity_.y = 0.0f;
    setContentPosition(pos + offset);
  }
  const Vec2 now = contentPosition();
  if (dragging_ && inertia && dt > 0.0f && havePrevious_) {
    const Vec2 fresh = (now - previousPosition_) / dt;
    // Moves part of the way to the latest speed: from 0 towards 500 with a factor of 0.2 gives
    // 100. The cap at 1 prevents overshoot on a long frame, and a finger held still draws the
    // speed back to zero.
    velocity_ = velocity_ + (fresh - velocity_) * std::min(1.0f, dt * ui::settings::kVelocityFollowRate);
  }
  if (!havePrevious_ || !(now == previousPosition_)) {
    // The first pass only records a position and reports nothing. If a listener moves the content,
    // the stored position is still the one from before, so the next frame reports that move too.
    if (havePrevious_) onValueChanged.emit(normalizedPosition());
    previousPosition_ = now;
    havePrevious_ = true;
  }
}

}  // namespace platform
