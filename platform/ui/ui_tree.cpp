/*
 * Flattens the world's canvases into one list of graphics in drawing order and answers pointer
 * hits from it. rebuild() keeps the old list while the world's structure revision and the numbers
 * gathered by sign() match those of the last build; otherwise it starts over, calling visit() for
 * one canvas at a time. visit() hands group state and clip down the hierarchy by value and fills
 * entries_, along with read_, the objects sign() reads. hit() does not rebuild, so it answers from
 * the last rebuild().
 */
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
  // Rectangles that do not meet get zero size, not a negative one: x spans 0 to 10 and 20 to 30
  // give lo 20, hi 10 and width 0.
  return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}
}  // namespace

void UiTree::sign(std::vector<float>& out) const {
  out.clear();
  auto add = [&out](Vec2 v) {
    out.push_back(v.x);
    out.push_back(v.y);
  };
  for (const SceneObject* o : read_) {
    const Transform& t = o->transform();
    const Vec3 p = t.localPosition();
    const Vec3 k = t.localScale();
    out.insert(out.end(), {p.x, p.y, p.z, t.localRotation(), k.x, k.y, k.z});
    if (const RectTransform* rt = o->getComponent<RectTransform>()) {
      add(rt->anchorMin());
      add(rt->anchorMax());
      add(rt->pivot());
      add(rt->sizeDelta());
    }
    o->forEachComponent<CanvasGroup>([&out](CanvasGroup* g) {
      out.insert(out.end(), {g->alpha, g->interactable ? 1.0f : 0.0f, g->blocksRaycasts ? 1.0f : 0.0f,
                             g->ignoreParentGroups ? 1.0f : 0.0f});
    });
    o->forEachComponent<Canvas>([&](Canvas* c) {
      const CanvasDefinition& d = c->def;
      out.insert(out.end(), {static_cast<float>(d.sortOrder), d.overrideSorting ? 1.0f : 0.0f,
                             static_cast<float>(static_cast<int>(d.scaleMode)), d.matchWidthOrHeight, d.constantScaleFactor});
      add(d.referenceResolution);
      add(c->screenSize());
    });
  }
}

void UiTree::rebuild(World& world) {
  // The revision is compared first because sign() follows the raw pointers in read_, which were
  // gathered at that revision.
  if (built_ && world.structureRevision() == revision_) {
    sign(scratch_);
    // Equal numbers, equal tree (a NaN never compares equal: it rebuilds).
    if (scratch_ == signature_) return;
  }
  ++rebuilds_;
  entries_.clear();
  canvases_.clear();
  read_.clear();
  // The world's list of canvases, read in place (findObjectsOfType would build a new vector).
  for (Component* k : world.componentsOfType<Canvas>().items()) {
    if (k->destroyed() || k->object().destroyed() || !k->object().activeInHierarchy()) continue;
    auto* c = type_match::as<Canvas>(k);
    if (!c->isActiveAndEnabled() || !c->isRoot()) continue;
    canvases_.push_back({c, canvasGroupStateOf(c->object()), canvases_.size(), false});
    // Ancestors above a root canvas are not visited, so they are recorded here; otherwise sign()
    // would miss a change to their pose or canvas groups.
    for (const Transform* t = c->object().transform().parent(); t; t = t->parent()) read_.push_back(&t->object());
  }
  // Nested canvases with their own sort order are found while visiting and join the queue; the
  // queue is walked in sort order, so visit canvases one at a time from the lowest order up.
  while (true) {
    PendingCanvas* next = nullptr;
    // The lowest order goes first, ties to the earlier discovery. With roots of order 0 and 5 and
    // a nested canvas of order 3 found inside the first, the visits run 0, 3, 5.
    for (PendingCanvas& p : canvases_) {
      if (p.visited) continue;
      if (!next || p.canvas->effectiveSortOrder() < next->canvas->effectiveSortOrder() ||
          (p.canvas->effectiveSortOrder() == next->canvas->effectiveSortOrder() && p.discovery < next->discovery))
        next = &p;
    }
    if (!next) break;
    // Marked before the visit, since a push_back in visit() can reallocate canvases_ and leave
    // next dangling.
    next->visited = true;
    const PendingCanvas current = *next;  // visiting may grow the queue
    visit(current.canvas->object(), current.state, false, {}, true);
  }
  // Laying out may have written poses: the signature is taken after it, as the next check sees them.
  sign(signature_);
  revision_ = world.structureRevision();
  built_ = true;
}

void UiTree::visit(SceneObject& object, CanvasGroupState state, bool clipped, UiRect clip, bool isCanvasRoot) {
  if (object.destroyed() || !object.activeSelf()) return;
  read_.push_back(&object);
  // The flag keeps a nested canvas from queuing itself again when its own turn comes. It takes
  // along the group state gathered so far but not the clip: rebuild() starts it unclipped.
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
  // Done after the object's own graphics are listed, so a mask clips its descendants but not
  // graphics beside it; nested masks narrow to their overlap.
  if (rt)
    if (auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
      clip = clipped ? intersect(clip, rt->screenBounds()) : rt->screenBounds();
      clipped = true;
    }
  for (Transform* child : object.transform().children()) visit(child->object(), state, clipped, clip, false);
}

// The result points into entries_ and lasts only until the next full rebuild.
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
