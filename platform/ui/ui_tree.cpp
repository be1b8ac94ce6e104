#include "platform/ui/ui_tree.hpp"

#include <algorithm>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_mask.hpp"

namespace platform {

namespace {
UiRect intersect(const UiRect& a, const UiRect& b) {
  const Vec2 lo{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
  const Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
  return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}
}  // namespace

void UiTree::rebuild(World& world) {
  entries_.clear();
  canvases_.clear();
  // The world's list of canvases, read in place (findObjectsOfType would build a new vector).
  for (Component* k : world.componentsOfType<Canvas>().items()) {
    if (k->destroyed() || k->object().destroyed() || !k->object().activeInHierarchy()) continue;
    auto* c = type_match::as<Canvas>(k);
    if (!c->isActiveAndEnabled() || !c->isRoot()) continue;
    canvases_.push_back({c, canvasGroupStateOf(c->object()), canvases_.size(), false});
  }
  // Nested canvases with their own sort order are found while visiting and join the queue; the
  // queue is walked in sort order, so visit canvases one at a time from the lowest order up.
  while (true) {
    PendingCanvas* next = nullptr;
    for (PendingCanvas& p : canvases_) {
      if (p.visited) continue;
      if (!next || p.canvas->effectiveSortOrder() < next->canvas->effectiveSortOrder() ||
          (p.canvas->effectiveSortOrder() == next->canvas->effectiveSortOrder() && p.discovery < next->discovery))
        next = &p;
    }
    if (!next) break;
    next->visited = true;
    const PendingCanvas current = *next;  // visiting may grow the queue
    visit(current.canvas->object(), current.state, false, {}, true);
  }
}

void UiTree::visit(SceneObject& object, CanvasGroupState state, bool clipped, UiRect clip, bool isCanvasRoot) {
  if (object.destroyed() || !object.activeSelf()) return;
  if (!isCanvasRoot) {
    if (auto* nested = object.getComponent<Canvas>(); nested && nested->enabled() && nested->def.overrideSorting) {
      canvases_.push_back({nested, state, canvases_.size(), false});
      return;
    }
  }
  state = applyCanvasGroups(object, state);
  RectTransform* rt = object.getComponent<RectTransform>();
  if (rt) rt->refreshLayout();
  if (rt)
    object.forEachComponent<Graphic>([&](Graphic* g) {
      if (g->enabled()) entries_.push_back({g, state.alpha, state.blocksRaycasts, clipped, clip});
    });
  if (rt)
    if (auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
      clip = clipped ? intersect(clip, rt->screenBounds()) : rt->screenBounds();
      clipped = true;
    }
  for (Transform* child : object.transform().children()) visit(child->object(), state, clipped, clip, false);
}

const UiEntry* UiTree::hit(Vec2 screen) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const UiEntry& e = *it;
    if (!e.graphic->raycastTarget || !e.blocksRaycasts || e.graphic->object().destroyed()) continue;
    if (e.clipped && !e.clip.contains(screen)) continue;
    RectTransform* rt = e.graphic->rectTransform();
    if (rt && rt->containsScreenPoint(screen)) return &e;
  }
  return nullptr;
}

}  // namespace platform
