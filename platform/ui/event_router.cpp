/*
 * Turns touches into handler callbacks, keeping one PointerState per finger from its press to its
 * release. began hit-tests the interface and stores the press and drag handlers found above the
 * hit; moved works from those stored handlers without a new hit test; ended tests again to decide
 * on a click. A callback may run code that reaches cancelAll or otherwise changes pointers_, so
 * states are copied, removed or looked up again by finger around the calls.
 */
#include "platform/ui/event_router.hpp"

#include <algorithm>

#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/ui_settings.hpp"
#include "platform/ui/ui_tree.hpp"

namespace platform {

namespace {
// Component and PointerHandler are separate bases, so this casts across them; an empty ref and a
// component that handles no pointers both give null.
PointerHandler* handlerOf(const Ref<Component>& c) { return c ? dynamic_cast<PointerHandler*>(c.get()) : nullptr; }
bool takes(PointerHandler* h, uint32_t kind) { return h && (h->pointerEvents() & kind) != 0; }
SceneObject* hitObject(const UiEntry* e) { return e ? &e->graphic->object() : nullptr; }
}  // namespace

// Climbs from the object to the root, so the nearest handler wins, and within one object the
// earlier component. One shared bit is enough: a handler of kClick (2) alone matches kDown |
// kClick (3). A disabled handler is passed over and the climb goes on.
Component* EventRouter::findHandler(SceneObject* from, uint32_t kinds) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    for (auto& c : t->object().components()) {
      if (c->destroyed() || !c->isActiveAndEnabled()) continue;
      if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->pointerEvents() & kinds) != 0) return c.get();
    }
  }
  return nullptr;
}

EventRouter::PointerState* EventRouter::find(int fingerId) {
  for (auto& p : pointers_)
    if (p.fingerId == fingerId) return &p;
  return nullptr;
}

bool EventRouter::pointerHeld(int fingerId) const {
  return std::any_of(pointers_.begin(), pointers_.end(), [&](const PointerState& p) { return p.fingerId == fingerId; });
}

// The delta counts from lastPosition, which moved updates only after its callbacks, so onBeginDrag
// and onDrag of the same move carry the same delta.
PointerEventData EventRouter::data(const PointerState& s, Vec2 position, SceneObject* hit) const {
  return {s.fingerId, position, s.pressPosition, position - s.lastPosition, hit};
}

void EventRouter::process(World& world, UiTree& tree, const std::vector<Touch>& touches) {
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began: began(world, tree, t); break;
      case TouchPhase::Moved: moved(t); break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended: ended(world, tree, t, false); break;
      case TouchPhase::Cancelled: ended(world, tree, t, true); break;
    }
  }
}

void EventRouter::began(World& world, UiTree& tree, const Touch& t) {
  if (find(t.fingerId)) ended(world, tree, t, true);  // a lost release: start afresh
  tree.rebuild(world);
  SceneObject* hit = hitObject(tree.hit(t.position));
  PointerState s;
  s.fingerId = t.fingerId;
  s.pressPosition = s.lastPosition = t.position;
  // Press and drag are searched separately and may land on different objects, such as a list item
  // and the scroll view around it.
  if (Component* c = findHandler(hit, pointer_events::kDown | pointer_events::kClick)) s.press = c->ref();
  if (Component* c = findHandler(hit, pointer_events::kDrag)) s.drag = c->ref();
  // Stored before the callback, so pointerHeld is already true inside onPointerDown.
  pointers_.push_back(s);
  if (PointerHandler* h = handlerOf(s.press); takes(h, pointer_events::kDown)) h->onPointerDown(data(s, t.position, hit));
}

void EventRouter::moved(const Touch& t) {
  PointerState* s = find(t.fingerId);
  if (!s) return;
  PointerHandler* drag = handlerOf(s->drag);
  if (drag && !s->dragging) {
    // Measured from the press point, not the last move, so many small moves in one direction add
    // up to a drag.
    const bool far = (t.position - s->pressPosition).length() >= ui::settings::kDragThresholdPixels;
    if (far || drag->dragsWithoutThreshold()) {
      s->dragging = true;
      // Another handler taking the drag (a scroll view under a list item) ends the press unclicked.
      if (s->press.get() != s->drag.get()) {
        PointerHandler* press = handlerOf(s->press);
        // The press is dropped before onPointerUp runs, so ended finds none and sends neither a
        // second release nor a click. The copy keeps the event data valid if the callback changes
        // pointers_.
        const PointerState copy = *s;
        s->press.reset();
        if (takes(press, pointer_events::kDown)) press->onPointerUp(data(copy, t.position, nullptr));
        s = find(t.fingerId);
        if (!s) return;
      }
      drag->onBeginDrag(data(*s, t.position, nullptr));
      // onBeginDrag may have changed pointers_, which leaves the old pointer dangling; a finger
      // that is gone ends the move here.
      s = find(t.fingerId);
      if (!s) return;
    }
  }
  // The move that starts a drag falls through to here and gets its onDrag as well.
  if (s->dragging)
    if (PointerHandler* h = handlerOf(s->drag)) h->onDrag(data(*s, t.position, nullptr));
  if ((s = find(t.fingerId))) s->lastPosition = t.position;
}

void EventRouter::ended(World& world, UiTree& tree, const Touch& t, bool cancelled) {
  PointerState* found = find(t.fingerId);
  if (!found) return;
  const PointerState s = *found;
  // Removed before any callback, so pointerHeld is false inside them and a nested cancelAll can't
  // release this finger twice.
  std::erase_if(pointers_, [&](const PointerState& p) { return p.fingerId == t.fingerId; });
  SceneObject* hit = nullptr;
  if (!cancelled) {
    tree.rebuild(world);
    hit = hitObject(tree.hit(t.position));
  }
  const PointerEventData e = data(s, t.position, hit);
  PointerHandler* press = handlerOf(s.press);
  if (takes(press, pointer_events::kDown)) press->onPointerUp(e);
  // A click needs the release over the same control that took the press.
  if (!cancelled && s.press && takes(handlerOf(s.press), pointer_events::kClick) &&
      findHandler(hit, pointer_events::kDown | pointer_events::kClick) == s.press.get())
    handlerOf(s.press)->onPointerClick(e);
  if (s.dragging)
    if (PointerHandler* h = handlerOf(s.drag)) h->onEndDrag(e);
}

void EventRouter::cancelAll() {
  std::vector<PointerState> all;
  // Emptying the member first lets callbacks change pointers_ without disturbing this loop.
  all.swap(pointers_);
  for (const PointerState& s : all) {
    // There is no touch to read here, so the last known position stands in, with no movement and
    // no hit.
    const PointerEventData e{s.fingerId, s.lastPosition, s.pressPosition, {}, nullptr};
    if (PointerHandler* h = handlerOf(s.press); takes(h, pointer_events::kDown)) h->onPointerUp(e);
    if (s.dragging)
      if (PointerHandler* h = handlerOf(s.drag)) h->onEndDrag(e);
  }
}

}  // namespace platform
