#pragma once
// Contacts between colliders, counted once per collider pair, queued during the Box2D step and
// delivered after it. See contact_tracker.cpp for the design notes.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider.hpp"
#include "platform/physics/pair_index.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {

class RigidBody;

class ContactTracker : public b2ContactListener {
 public:
  ContactTracker();
  // Box2D's callbacks: inside its step, and outside it when fixtures or bodies go.
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After the solver step: ends, then begins, then stays, each in a stable order.
  void deliverStep();
  // End of the frame, before destroyed objects are freed: the pending ends that involve a collider
  // destroyed this frame go out now, while both colliders are still in memory.
  void deliverDestroyed();
  // A scene load frees what it destroys before the next delivery: forget those pairs unsent.
  void dropDeadOnNextDelivery() { dropDead_ = true; }

  // Calls f(Collider& other) for each collider that touches (or overlaps) `c` now.
  template <class F>
  void forEachTouching(const Collider& c, F&& f) const;

 private:
  struct Link {
    uint32_t prev = PairIndex::kNone, next = PairIndex::kNone;
  };
  struct Pair {
    Collider* a = nullptr;            // the sides, in the order of their first touch
    Collider* b = nullptr;
    uint64_t keyA = 0, keyB = 0;      // their creation indices (they outlive the sides)
    Link linkA, linkB;                // neighbours in each side's list of pairs
    std::shared_ptr<LifeToken> tokenA, tokenB;  // tell whether a side was destroyed
    Ref<RigidBody> bodyA, bodyB;      // each side's body when the contact began (it may leave first)
    int touching = 0;                 // fixture pairs touching now
    bool live = false;                // the slot is in use
    bool reported = false;            // a begin went out and no end yet
    bool broken = false;              // touching fell to zero since the last delivery
    bool queued = false;              // listed in changed_
    bool trigger = false;             // one side is a trigger: trigger hooks, no point or normal
    bool reportedTrigger = false;     // the kind of the begin that went out (its end matches it)
    uint32_t beganStamp = 0;          // delivery in which the begin went out (no stay then)
    Vec2 point, normalAB, relVelAB;   // taken at the begin, from a's side
  };
  enum class Kind { Begin, Stay, End };

  uint32_t findPair(const Collider* a, const Collider* b) const;  // or kNone
  uint32_t createPair(Collider* a, Collider* b);
  void freePair(uint32_t id);
  void queue(uint32_t id);
  void deliverChanged(bool onlyDestroyed);
  void purgeDead();
  void send(const Pair& p, bool sideA, Kind kind);

  static constexpr uint32_t kNone = PairIndex::kNone;
  static Link& linkOf(Pair& p, const Collider& c) { return p.a == &c ? p.linkA : p.linkB; }
  static const Link& linkOf(const Pair& p, const Collider& c) { return p.a == &c ? p.linkA : p.linkB; }
  void list(Collider& c, uint32_t id);
  void unlist(Collider& c, uint32_t id);

  std::vector<Pair> pairs_;
  PairIndex index_;                 // pair id by the two sides' creation indices
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> changed_;   // pairs whose state changed since the last delivery, in order
  uint32_t stamp_ = 0;
  bool dropDead_ = false;
};

template <class F>
void ContactTracker::forEachTouching(const Collider& c, F&& f) const {
  for (uint32_t id = c.firstPair_; id != kNone; id = linkOf(pairs_[id], c).next) {
    const Pair& p = pairs_[id];
    if (!p.live || p.touching <= 0) continue;
    if (p.a == &c && p.tokenB->alive) f(*p.b);
    else if (p.b == &c && p.tokenA->alive) f(*p.a);
  }
}

}  // namespace platform
