// Contact bookkeeping.
//
// Design notes
// - Box2D reports touching per fixture pair, and only inside its step (or while fixtures and
//   bodies are destroyed). The game counts per collider pair: a capsule is three fixtures but one
//   collider. A pair counts its touching fixture pairs; the begin goes out when the count leaves
//   zero, the end when it comes back to zero.
// - Nothing is delivered from inside Box2D: a callback only updates the pair and lists it as
//   changed. After the step, the changed pairs are delivered in the order they changed: every end
//   first, then every begin, then a stay for each pair that was already touching (asleep too).
//   A pair that ended and touched again since the last delivery (a layer change, a collider
//   switched off and on) gets its end and then a fresh begin.
// - The point, normal and relative velocity are read when the count leaves zero, inside Box2D's
//   collide phase, which runs before the solver: the approach speed is still there.
// - Lifetime. Ends caused outside a step (a collider switched off or destroyed in a frame hook)
//   wait for the next step, except that those involving a destroyed collider go out at the end of
//   the frame, before the runtime frees destroyed objects. Each pair keeps its colliders' life
//   tokens, so a side that a scene load freed is recognised and the pair dropped unsent.
// - Pairs live in one vector with a free list, and each collider's pairs are linked through the
//   pairs (in the order a list with swap-removal would keep): after the first steps nothing is
//   allocated per step, however many things a collider comes to touch.
#include "platform/physics/contact_tracker.hpp"

#include <algorithm>

#include "platform/physics/box2d_access.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace platform {

SceneObject& Contact::otherObject() const { return other->object(); }

ContactTracker::ContactTracker() {
  const size_t room = physics_settings::kReservedContactPairs;
  pairs_.reserve(room);
  freeSlots_.reserve(room);
  changed_.reserve(room);
  index_.reserve(room);
}

uint32_t ContactTracker::findPair(const Collider* a, const Collider* b) const {
  return index_.find(a->creationIndex_, b->creationIndex_);
}

uint32_t ContactTracker::createPair(Collider* a, Collider* b) {
  uint32_t id;
  if (!freeSlots_.empty()) {
    id = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    id = static_cast<uint32_t>(pairs_.size());
    pairs_.emplace_back();
  }
  Pair& p = pairs_[id];
  p = Pair{};
  p.a = a;
  p.b = b;
  p.keyA = a->creationIndex_;
  p.keyB = b->creationIndex_;
  p.tokenA = a->lifeToken();
  p.tokenB = b->lifeToken();
  p.live = true;
  list(*a, id);
  list(*b, id);
  index_.insert(p.keyA, p.keyB, id);
  return id;
}

void ContactTracker::list(Collider& c, uint32_t id) {
  Link& l = linkOf(pairs_[id], c);
  l.prev = c.lastPair_;
  l.next = kNone;
  if (c.lastPair_ != kNone)
    linkOf(pairs_[c.lastPair_], c).next = id;
  else
    c.firstPair_ = id;
  c.lastPair_ = id;
  ++c.pairCount_;
}

// Takes a pair out of a side's list: the last pair moves into its place.
void ContactTracker::unlist(Collider& c, uint32_t id) {
  const uint32_t last = c.lastPair_;
  Link& lastLink = linkOf(pairs_[last], c);
  const uint32_t beforeLast = lastLink.prev;
  if (beforeLast != kNone)
    linkOf(pairs_[beforeLast], c).next = kNone;
  else
    c.firstPair_ = kNone;
  c.lastPair_ = beforeLast;
  --c.pairCount_;
  if (last == id) return;
  const Link gap = linkOf(pairs_[id], c);
  lastLink = gap;
  if (gap.prev != kNone)
    linkOf(pairs_[gap.prev], c).next = last;
  else
    c.firstPair_ = last;
  if (gap.next != kNone)
    linkOf(pairs_[gap.next], c).prev = last;
  else
    c.lastPair_ = last;
}

void ContactTracker::freePair(uint32_t id) {
  Pair& p = pairs_[id];
  // A side that is gone may already be freed memory: only live sides are touched.
  if (p.tokenA->alive) unlist(*p.a, id);
  if (p.tokenB->alive) unlist(*p.b, id);
  index_.erase(p.keyA, p.keyB);
  p = Pair{};
  freeSlots_.push_back(id);
}

void ContactTracker::queue(uint32_t id) {
  Pair& p = pairs_[id];
  if (p.queued) return;
  p.queued = true;
  changed_.push_back(id);
}

void ContactTracker::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  Collider* ca = colliderOf(fa);
  Collider* cb = colliderOf(fb);
  if (!ca || !cb || ca == cb) return;
  uint32_t id = findPair(ca, cb);
  if (id == kNone) id = createPair(ca, cb);
  Pair& p = pairs_[id];
  if (p.touching++ > 0) return;
  p.trigger = fa->IsSensor() || fb->IsSensor();

  if (!p.trigger) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    b2Body* ba = fa->GetBody();
    b2Body* bb = fb->GetBody();
    b2Vec2 point = contact->GetManifold()->pointCount > 0 ? wm.points[0]
                                                           : 0.5f * (ba->GetPosition() + bb->GetPosition());
    b2Vec2 rel = ba->GetLinearVelocityFromWorldPoint(point) - bb->GetLinearVelocityFromWorldPoint(point);
    bool flip = p.a != ca;  // Box2D's normal points from its fixture A to B
    p.point = {point.x, point.y};
    p.normalAB = flip ? Vec2{-wm.normal.x, -wm.normal.y} : Vec2{wm.normal.x, wm.normal.y};
    p.relVelAB = flip ? Vec2{-rel.x, -rel.y} : Vec2{rel.x, rel.y};
  }
  queue(id);
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider* ca = colliderOf(contact->GetFixtureA());
  Collider* cb = colliderOf(contact->GetFixtureB());
  if (!ca || !cb || ca == cb) return;
  uint32_t id = findPair(ca, cb);
  if (id == kNone) return;
  Pair& p = pairs_[id];
  if (p.touching > 0 && --p.touching == 0) {
    p.broken = true;
    queue(id);
  }
}

// ---- Delivery

namespace {
// Every component of the collider's object, then of its body's object: switched on or not, as long
// as the object is active. Indices, not iterators: a hook may add components.
template <class F>
void forEachReceiver(Collider& self, RigidBody* body, F&& f) {
  auto visit = [&f](SceneObject& o) {
    const auto& comps = o.components();
    for (size_t i = 0; i < comps.size(); ++i) {
      Component* c = comps[i].get();
      if (o.destroyed() || !o.activeInHierarchy()) return;
      if (!c->destroyed()) f(*c);
    }
  };
  SceneObject& own = self.object();
  SceneObject* bodyObject = body ? &body->object() : nullptr;
  visit(own);
  if (bodyObject && bodyObject != &own) visit(*bodyObject);
}
}  // namespace

void ContactTracker::send(const Pair& p, bool sideA, Kind kind) {
  Collider* self = sideA ? p.a : p.b;
  Collider* other = sideA ? p.b : p.a;
  if (!(sideA ? p.tokenA : p.tokenB)->alive) return;  // a destroyed collider hears nothing
  RigidBody* body = (sideA ? p.bodyA : p.bodyB).get();
  if (kind == Kind::End ? p.reportedTrigger : p.trigger) {
    switch (kind) {
      case Kind::Begin: forEachReceiver(*self, body, [other](Component& c) { c.onTriggerBegin(*other); }); break;
      case Kind::End: forEachReceiver(*self, body, [other](Component& c) { c.onTriggerEnd(*other); }); break;
      case Kind::Stay:
        forEachReceiver(*self, body, [other](Component& c) {
          if (!c.hookUnused(Component::kTriggerStayHook)) c.onTriggerStay(*other);
        });
        break;
    }
    return;
  }
  Contact contact;
  contact.collider = self;
  contact.other = other;
  contact.body = body;
  contact.otherBody = (sideA ? p.bodyB : p.bodyA).get();
  contact.point = p.point;
  // The normal points from the other collider towards this one.
  contact.normal = sideA ? -p.normalAB : p.normalAB;
  contact.relativeVelocity = sideA ? p.relVelAB : -p.relVelAB;
  switch (kind) {
    case Kind::Begin: forEachReceiver(*self, body, [&contact](Component& c) { c.onContactBegin(contact); }); break;
    case Kind::End: forEachReceiver(*self, body, [&contact](Component& c) { c.onContactEnd(contact); }); break;
    case Kind::Stay:
      forEachReceiver(*self, body, [&contact](Component& c) {
        if (!c.hookUnused(Component::kContactStayHook)) c.onContactStay(contact);
      });
      break;
  }
}

void ContactTracker::purgeDead() {
  dropDead_ = false;
  size_t kept = 0;
  for (size_t i = 0; i < changed_.size(); ++i) {
    uint32_t id = changed_[i];
    Pair& p = pairs_[id];
    if (p.tokenA->alive && p.tokenB->alive) {
      changed_[kept++] = id;
    } else {
      p.queued = false;
      freePair(id);
    }
  }
  changed_.resize(kept);
}

void ContactTracker::deliverChanged(bool onlyDestroyed) {
  // Hooks may change more pairs: those join the list behind the ones taken now.
  size_t count = changed_.size();
  auto taken = [&](const Pair& p) {
    return !onlyDestroyed || !p.tokenA->alive || !p.tokenB->alive;
  };
  for (size_t i = 0; i < count; ++i) {
    Pair& p = pairs_[changed_[i]];
    if (!taken(p) || !p.reported || !p.broken) continue;
    p.reported = false;
    p.broken = false;
    send(p, true, Kind::End);
    send(pairs_[changed_[i]], false, Kind::End);
  }
  for (size_t i = 0; i < count; ++i) {
    Pair& p = pairs_[changed_[i]];
    if (!taken(p) || p.reported || p.touching <= 0 || !p.tokenA->alive || !p.tokenB->alive) continue;
    // The bodies are remembered for the end: a collider may leave its body before its end goes out.
    auto bodyRef = [](Collider* c) { return c->attachedBody() ? c->attachedBody()->ref<RigidBody>() : Ref<RigidBody>(); };
    p.bodyA = bodyRef(p.a);
    p.bodyB = bodyRef(p.b);
    p.reported = true;
    p.reportedTrigger = p.trigger;
    p.broken = false;
    p.beganStamp = stamp_;
    send(p, true, Kind::Begin);
    send(pairs_[changed_[i]], false, Kind::Begin);
  }
  // Settle the taken pairs: free the finished ones, keep those that changed again meanwhile.
  size_t kept = 0;
  for (size_t i = 0; i < changed_.size(); ++i) {
    uint32_t id = changed_[i];
    Pair& p = pairs_[id];
    if (i >= count || !taken(p)) {
      changed_[kept++] = id;
      continue;
    }
    bool pendingEnd = p.reported && p.broken;
    bool pendingBegin = !p.reported && p.touching > 0;
    if (pendingEnd || pendingBegin) {
      changed_[kept++] = id;
    } else {
      p.queued = false;
      p.broken = false;
      if (p.touching <= 0 && !p.reported) freePair(id);
    }
  }
  changed_.resize(kept);
}

void ContactTracker::deliverStep() {
  if (dropDead_) purgeDead();
  ++stamp_;
  deliverChanged(false);
  // Stays: every pair touching since an earlier step. New pairs made by hooks wait for the next.
  size_t count = pairs_.size();
  for (size_t i = 0; i < count; ++i) {
    const Pair& p = pairs_[i];
    if (!p.live || !p.reported || p.touching <= 0 || p.beganStamp == stamp_) continue;
    if (!p.tokenA->alive || !p.tokenB->alive) continue;
    send(p, true, Kind::Stay);
    send(pairs_[i], false, Kind::Stay);
  }
}

void ContactTracker::deliverDestroyed() {
  if (dropDead_) purgeDead();
  if (!changed_.empty()) deliverChanged(true);
}

}  // namespace platform
