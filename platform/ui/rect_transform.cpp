/*
 * Lays an element out in its parent's rectangle and converts between its units and screen pixels.
 * Size is worked out on demand from the anchors, the parent's size and sizeDelta_, while position
 * is held only in the transform; anchoredPosition is that position less anchorReference. Setters
 * that move the reference read the anchored position first and write it back through
 * keepAnchoredPosition. refreshLayout compares the reference with the one last recorded and shifts
 * the element by the difference.
 */
#include "platform/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/ui/canvas.hpp"

namespace platform {

namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->object().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->object().getComponent<Canvas>()) return c;
  return nullptr;
}

Vec2 RectTransform::parentSize() const {
  // Without a parent rect the size is zero, so the anchors add nothing and sizeDelta_ alone is the
  // size.
  if (RectTransform* p = parentRect()) return p->size();
  return {};
}

Vec2 RectTransform::parentRectMin() const {
  if (RectTransform* p = parentRect()) return p->rect().min;
  return {};
}

Vec2 RectTransform::size() const {
  // A root canvas ends the recursion up the parents. Below it, a parent 800 wide with anchors 0.25
  // to 0.75 and a delta of -20 gives 400 - 20 = 380.
  if (auto* c = object().getComponent<Canvas>(); c && c->isRoot()) return c->size();
  return mul(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

// Solves size() for the delta. With spread anchors the result still stretches when the parent
// changes later.
void RectTransform::setSize(Vec2 s) { sizeDelta_ = s - mul(parentSize(), anchorMax_ - anchorMin_); }

UiRect RectTransform::rect() const {
  Vec2 s = size();
  // The pivot is the origin: 200 wide with pivot 0.25 runs from -50 to 150.
  return {mul(s, pivot_) * -1.0f, s};
}

Vec2 RectTransform::anchorReference() const {
  const Vec2 ps = parentSize();
  const Vec2 lo = parentRectMin() + mul(ps, anchorMin_);
  const Vec2 hi = parentRectMin() + mul(ps, anchorMax_);
  // With spread anchors the reference depends on the pivot: anchors at -200 and 200 with pivot
  // 0.25 give -100. That is why setPivot also has to reposition.
  return lo + mul(hi - lo, pivot_);
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy() - anchorReference(); }

void RectTransform::keepAnchoredPosition(Vec2 anchored) {
  const Vec2 ref = anchorReference();
  const Vec3 lp = transform().localPosition();
  const Vec3 want{ref.x + anchored.x, ref.y + anchored.y, lp.z};
  if (!(want == lp)) transform().setLocalPosition(want);
  // Recording the reference used here keeps the next refreshLayout from shifting the element a
  // second time.
  laidOutReference_ = ref;
  laidOutParent_ = transform().parent();
  laidOut_ = true;
}

void RectTransform::onCreated() {
  // A setter called earlier has set laidOut_, and its position must not be reset.
  if (!laidOut_) keepAnchoredPosition({});
}

void RectTransform::setAnchoredPosition(Vec2 p) { keepAnchoredPosition(p); }

void RectTransform::setAnchorMin(Vec2 a) {
  // Read before the anchor changes; afterwards the same local position would measure from another
  // reference.
  const Vec2 ap = anchoredPosition();
  anchorMin_ = a;
  keepAnchoredPosition(ap);
}

void RectTransform::setAnchorMax(Vec2 a) {
  const Vec2 ap = anchoredPosition();
  anchorMax_ = a;
  keepAnchoredPosition(ap);
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  const Vec2 ap = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  keepAnchoredPosition(ap);
}

void RectTransform::setPivot(Vec2 p) {
  const Vec2 ap = anchoredPosition();
  pivot_ = p;
  keepAnchoredPosition(ap);
}

void RectTransform::stretchToParent() {
  anchorMin_ = {0.0f, 0.0f};
  anchorMax_ = {1.0f, 1.0f};
  sizeDelta_ = {};
  keepAnchoredPosition({});
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition() + mul(sizeDelta_, Vec2{1.0f, 1.0f} - pivot_);
}

void RectTransform::setOffsets(Vec2 offMin, Vec2 offMax) {
  // The delta goes first because the pivot term needs the new one. Offsets -40 and 60 with pivot
  // 0.5 give a delta of 100 and an anchored position of -40 + 50 = 10.
  sizeDelta_ = offMax - offMin;
  keepAnchoredPosition(offMin + mul(sizeDelta_, pivot_));
}

void RectTransform::refreshLayout() {
  if (auto* c = object().getComponent<Canvas>(); c && c->isRoot()) {
    c->place();
    return;
  }
  const Vec2 ref = anchorReference();
  // On a first layout or under a new parent the old reference means nothing, so the local position
  // stays and only the reference is recorded.
  if (laidOut_ && laidOutParent_ == transform().parent()) {
    if (!(ref == laidOutReference_)) {
      // Adding the difference keeps moves made directly on the transform. Anchored to the right
      // edge of a centred parent growing from 800 to 1000, the reference goes from 400 to 500 and
      // the element moves by 100.
      const Vec3 lp = transform().localPosition();
      transform().setLocalPosition({lp.x + ref.x - laidOutReference_.x, lp.y + ref.y - laidOutReference_.y, lp.z});
    }
  }
  laidOutReference_ = ref;
  laidOutParent_ = transform().parent();
  laidOut_ = true;
}

Vec2 RectTransform::localToScreen(Vec2 local) const { return transform().transformPoint(local); }
Vec2 RectTransform::screenToLocal(Vec2 screen) const { return transform().inverseTransformPoint(screen); }

std::array<Vec2, 4> RectTransform::screenCorners() const {
  const UiRect r = rect();
  return {localToScreen(r.min), localToScreen({r.min.x, r.max().y}), localToScreen(r.max()),
          localToScreen({r.max().x, r.min.y})};
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
  // The inverse of a zero scale maps every point onto the pivot: test the scale first.
  const Vec3 s = transform().lossyScale();
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
  return rect().contains(screenToLocal(screen));
}

Vec2 RectTransform::screenCenter() const { return localToScreen(rect().center()); }

UiRect RectTransform::screenBounds() const {
  auto c = screenCorners();
  // All four corners are compared because rotation or a negative scale can make any of them the
  // lowest or highest.
  Vec2 lo = c[0], hi = c[0];
  for (Vec2 p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi - lo};
}

}  // namespace platform
