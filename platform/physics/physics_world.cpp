/*
 * Owns the one Box2D world behind the physics components and maps its fixtures back to colliders.
 * Components register in the carrier, body, step-work and effector lists, and step() walks those
 * lists around a single solver call before the contact tracker delivers its hooks. Area queries
 * take candidates from the broad phase, apply the layer mask and an exact shape test, then sort by
 * creation. raycast and the single-answer queries share scratch_, so one call may overwrite what
 * the previous one left there.
 */
#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/box2d_access.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/effector.hpp"
#include "platform/physics/joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/scene_object.hpp"

namespace platform {

namespace {
using physics_settings::kVelocityIterations;
using physics_settings::kPositionIterations;

void sortByCreation(std::vector<Collider*>& out) {
  // The broad phase reports in tree order, so sorting makes front() the oldest collider; it also
  // brings repeats together, which std::unique needs to drop them.
  std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->creationIndex() < b->creationIndex(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());  // a collider of several shapes counts once
}

// Collects the colliders whose shapes pass a test, from a box of the broad phase.
template <class Test>
class Gather : public b2QueryCallback {
 public:
  Gather(std::vector<Collider*>& out, uint32_t mask, Test test) : out_(out), mask_(mask), test_(test) {}
  bool ReportFixture(b2Fixture* f) override {
    Collider* c = colliderOf(f);
    // The cheap layer check comes first and spares the exact shape test where it fails.
    if (c && inLayerMask(c->object().layer(), mask_) && test_(f)) out_.push_back(c);
    return true;
  }

 private:
  std::vector<Collider*>& out_;
  uint32_t mask_;
  Test test_;
};

// Wakes the bodies of the fixtures whose boxes overlap a box.
class WakeOverlapping : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    b2Body* b = f->GetBody();
    if (b->GetType() != b2_staticBody && !b->IsAwake()) b->SetAwake(true);
    return true;
  }
};

// Box2D reports fixtures along a ray in no fixed order, so the nearest is found by shortening the
// ray at each accepted hit. hit_ stays null if none was accepted; point_ and normal_ mean
// something only when it is set.
class NearestRay : public b2RayCastCallback {
 public:
  explicit NearestRay(uint32_t mask) : mask_(mask) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider* c = colliderOf(f);
    if (!c || !inLayerMask(c->object().layer(), mask_)) return -1.0f;  // ignore and go on
    // Equal fractions (two shapes of one surface): the older collider wins, for a stable answer.
    if (hit_ && fraction == fraction_ && c->creationIndex() > hit_->creationIndex()) return fraction;
    hit_ = c;
    point_ = point;
    normal_ = normal;
    fraction_ = fraction;
    return fraction;  // clip the ray: only nearer hits from now on
  }
  Collider* hit_ = nullptr;
  b2Vec2 point_, normal_;
  float fraction_ = 1.0f;

 private:
  uint32_t mask_;
};
}  // namespace

namespace {
// Reads the matrix by reference, so a changed layer pair counts at the next check. Box2D asks when
// a pair forms or was marked by Refilter, not on every step.
class Filter : public b2ContactFilter {
 public:
  explicit Filter(const LayerMatrix& m) : matrix_(m) {}
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    if (!a || !b) return true;
    // A carried trigger must not touch the colliders of its own body.
    if (a->attachedBody() && a->attachedBody() == b->attachedBody()) return false;
    return matrix_.collide(a->object().layer(), b->object().layer());
  }

 private:
  const LayerMatrix& matrix_;
};

// Box2D destroys a body's joints along with the body; this tells the joint component that its
// Box2D joint is gone.
class Farewell : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) j->jointGone();
  }
  void SayGoodbye(b2Fixture*) override {}
};
}  // namespace

// Box2D stores plain pointers to its filter and listeners, so these sit beside the world in one
// heap object whose address does not change.
struct PhysicsWorld::Box2DParts {
  Box2DParts(Vec2 gravity, const LayerMatrix& matrix) : world(b2Vec2(gravity.x, gravity.y)), filter(matrix) {}
  b2World world;
  Filter filter;
  Farewell farewell;
};

b2World& box2dWorld(PhysicsWorld& physics) { return physics.b2(); }

// matrix_ is declared before box2d_, so it already exists when the filter binds to it and is
// destroyed after it.
PhysicsWorld::PhysicsWorld(PhysicsWorldDef def)
    : contacts_(std::make_unique<ContactTracker>()), box2d_(std::make_unique<Box2DParts>(def.gravity, matrix_)) {
  b2World& w = box2d_->world;
  w.SetContactFilter(&box2d_->filter);
  w.SetContactListener(contacts_.get());
  w.SetDestructionListener(&box2d_->farewell);
  b2BodyDef anchor;
  anchor.type = b2_staticBody;
  anchor_ = w.CreateBody(&anchor);
  scratch_.reserve(physics_settings::kReservedQueryResults);
  collidersScratch_.reserve(physics_settings::kReservedQueryResults);
  effectors_.reserve(physics_settings::kReservedQueryResults);
  // Box2D makes its contacts in blocks it asks for a chunk at a time: take and give back a fight's
  // worth now, so that new contacts in a running fight reuse those chunks.
  b2BlockAllocator* blocks = w.GetContactManager().m_allocator;
  std::vector<void*> taken(static_cast<size_t>(physics_settings::kReservedBox2DContacts));
  // All blocks are held at once to force enough chunks; freeing each before taking the next would
  // hand the same block back every time.
  for (void*& p : taken) p = blocks->Allocate(static_cast<int32>(sizeof(b2Contact)));
  for (void* p : taken) blocks->Free(p, static_cast<int32>(sizeof(b2Contact)));
}

PhysicsWorld::~PhysicsWorld() {
  // Components are gone by now (the world destroys its objects before its services).
  box2d_->world.SetContactListener(nullptr);
  box2d_->world.SetDestructionListener(nullptr);
}

b2World& PhysicsWorld::b2() { return box2d_->world; }

Vec2 PhysicsWorld::gravity() const { return fromB2(box2d_->world.GetGravity()); }

void PhysicsWorld::setGravity(Vec2 g) { box2d_->world.SetGravity(toB2(g)); }

// Refilter marks a fixture's contacts for a new filter check and touches its broad-phase proxies,
// so newly allowed pairs are found as well. The early return spares this walk over every fixture
// when nothing changes.
void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
  if (matrix_.collide(a, b) == collide) return;
  matrix_.set(a, b, collide);
  for (b2Body* body = box2d_->world.GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// ---- Registries

b2Body* PhysicsWorld::createHostBody(bool carrier, Vec2 position, float radians) {
  b2BodyDef def;
  def.type = carrier ? b2_dynamicBody : b2_staticBody;
  def.position.Set(position.x, position.y);
  def.angle = radians;
  def.gravityScale = 0.0f;  // a carrier is weightless
  return box2d_->world.CreateBody(&def);
}

void PhysicsWorld::destroyHostBody(b2Body* body) {
  if (body) box2d_->world.DestroyBody(body);
}

void PhysicsWorld::wakeAround(b2Body* host) {
  if (!host) return;
  if (host->GetType() != b2_staticBody) {
    host->SetAwake(true);  // an awake side updates every contact it has
    return;
  }
  if (!host->IsEnabled()) return;  // no fixtures in the broad phase
  // The contact list covers bodies touched before the change, which the host may have left behind,
  // such as a box asleep on a floor that moved away. The query below covers what it reaches now.
  for (b2ContactEdge* e = host->GetContactList(); e; e = e->next)
    if (e->other->GetType() != b2_staticBody) e->other->SetAwake(true);
  WakeOverlapping wake;
  for (b2Fixture* f = host->GetFixtureList(); f; f = f->GetNext())
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) box2d_->world.QueryAABB(&wake, f->GetAABB(i));
}

void PhysicsWorld::addCarrier(Collider* c) { carriers_.push_back(c); }
void PhysicsWorld::removeCarrier(Collider* c) {
  carriers_.erase(std::remove(carriers_.begin(), carriers_.end(), c), carriers_.end());
}

// Keeps the rule that levels_[listedDepth_][listIndex_] is the body itself, which lets removeBody
// find it without a search.
void PhysicsWorld::addBody(RigidBody* body) {
  size_t depth = static_cast<size_t>(body->depth_);
  if (levels_.size() <= depth) levels_.resize(depth + 1);
  body->listedDepth_ = body->depth_;
  body->listIndex_ = levels_[depth].size();
  levels_[depth].push_back(body);
}

void PhysicsWorld::removeBody(RigidBody* body) {
  if (body->listedDepth_ >= 0) {
    std::vector<RigidBody*>& level = levels_[static_cast<size_t>(body->listedDepth_)];
    RigidBody* last = level.back();
    // The last body fills the gap: removing B from [A, B, C, D] leaves [A, D, C], and D's index
    // becomes 1. A body that is itself last just overwrites its own place.
    level[body->listIndex_] = last;
    last->listIndex_ = body->listIndex_;
    level.pop_back();
    body->listedDepth_ = -1;
  }
  if (body->inStepList_) {
    // The entry is nulled, not erased, so the stepIndex_ of the other bodies stays right; step()
    // closes the gaps after the solver.
    stepBodies_[body->stepIndex_] = nullptr;
    body->inStepList_ = false;
  }
}

// removeBody would null the body's step entry, so the flag is cleared around the relisting and
// then restored, keeping work queued for this step.
void PhysicsWorld::bodyDepthChanged(RigidBody* body) {
  if (body->listedDepth_ < 0 || body->listedDepth_ == body->depth_) return;
  bool stepping = body->inStepList_;
  size_t stepIndex = body->stepIndex_;
  body->inStepList_ = false;  // keeps its place in this step's list
  removeBody(body);
  addBody(body);
  body->inStepList_ = stepping;
  body->stepIndex_ = stepIndex;
}

// No duplicate check here: queueStepWork tests and sets inStepList_ before it calls this.
void PhysicsWorld::addStepBody(RigidBody* body) {
  body->stepIndex_ = stepBodies_.size();
  stepBodies_.push_back(body);
}

void PhysicsWorld::addEffector(Effector* e) {
  if (std::find(effectors_.begin(), effectors_.end(), e) == effectors_.end()) effectors_.push_back(e);
}
void PhysicsWorld::removeEffector(Effector* e) {
  effectors_.erase(std::remove(effectors_.begin(), effectors_.end(), e), effectors_.end());
}

// ---- The step

void PhysicsWorld::step(float dt) {
  // Written this way round to refuse NaN as well as zero; beginStep divides by dt.
  if (!(dt > 0.0f)) return;
  ++stepCount_;
  for (Collider* c : carriers_) {
    b2Body* host = c->host_;
    Vec2 p = c->transform().position().xy();
    host->SetTransform(b2Vec2(p.x, p.y), c->transform().rotation() * kDegToRad);
    // With no velocity the solver leaves the carrier where it was placed, and being awake it gets
    // its overlaps updated even beside sleeping bodies.
    host->SetLinearVelocity(b2Vec2_zero);
    host->SetAngularVelocity(0.0f);
    host->SetAwake(true);
  }
  for (size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->applyForces();
  for (size_t i = 0; i < stepBodies_.size(); ++i)
    if (stepBodies_[i]) stepBodies_[i]->beginStep(dt);

  box2d_->world.Step(dt, kVelocityIterations, kPositionIterations);

  // Bodies that stay listed (frozen ones) are kept in order; the rest leave until asked again.
  size_t kept = 0;
  for (size_t i = 0; i < stepBodies_.size(); ++i) {
    RigidBody* b = stepBodies_[i];
    // When endStep returns false it has cleared inStepList_, so the body can be queued again. If
    // only A and C stay in [A, null, B, C], the list becomes [A, C] and C's stepIndex_ becomes 1.
    if (!b || !b->endStep(dt)) continue;
    b->stepIndex_ = kept;
    stepBodies_[kept++] = b;
  }
  stepBodies_.resize(kept);

  // Parents before children, so a child's pose is written against its parent's new pose.
  for (const std::vector<RigidBody*>& level : levels_)
    for (RigidBody* b : level) {
      // body_ is set for every listed body: ensureBody lists it after creation, and onDestroyed
      // unlists it before destruction.
      b2Body* body = b->body_;
      if (body->GetType() != b2_staticBody && body->IsEnabled()) b->copyPoseToTransform();
    }
  // This comes last because hooks may create or destroy bodies, which would change the lists
  // walked above.
  contacts_->deliverStep();
}

void PhysicsWorld::endFrame() { contacts_->deliverDestroyed(); }

void PhysicsWorld::sceneUnloading() { contacts_->dropDeadOnNextDelivery(); }

// ---- Queries

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) const {
  RaycastHit hit;
  Vec2 dir = direction.normalized();
  if (dir.sqrLength() == 0.0f || !(distance > 0.0f)) return hit;  // NaN refused too
  distance = std::min(distance, physics_settings::kUnlimitedRayDistance);  // infinity: unlimited reach
  // Box2D misses a shape that contains the start of the ray: look for one first.
  std::vector<Collider*>& inside = scratch_;
  overlapPointAll(origin, inside, layerMask);
  if (!inside.empty()) {
    hit.collider = inside.front();
    hit.body = hit.collider->attachedBody();
    hit.point = origin;
    // There is no surface crossing to take a normal from, so it points back along the ray.
    hit.normal = -dir;
    hit.distance = 0.0f;
    return hit;
  }
  NearestRay ray(layerMask);
  b2Vec2 p1(origin.x, origin.y), p2(origin.x + dir.x * distance, origin.y + dir.y * distance);
  box2d_->world.RayCast(&ray, p1, p2);
  if (!ray.hit_) return hit;
  hit.collider = ray.hit_;
  hit.body = ray.hit_->attachedBody();
  hit.point = {ray.point_.x, ray.point_.y};
  hit.normal = {ray.normal_.x, ray.normal_.y};
  // The fraction is a share of the clamped length: 0.25 of a 10 metre ray is 2.5 metres.
  hit.distance = ray.fraction_ * distance;
  return hit;
}

void PhysicsWorld::overlapPointAll(Vec2 point, std::vector<Collider*>& out, uint32_t layerMask) const {
  out.clear();
  b2Vec2 p(point.x, point.y);
  auto contains = [p](b2Fixture* f) { return f->TestPoint(p); };
  Gather<decltype(contains)> gather(out, layerMask, contains);
  b2AABB box;
  // The broad phase takes boxes, not points, so a tiny box finds the candidates and TestPoint
  // decides.
  box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
  box2d_->world.QueryAABB(&gather, box);
  sortByCreation(out);
}

Collider* PhysicsWorld::overlapPoint(Vec2 point, uint32_t layerMask) const {
  overlapPointAll(point, scratch_, layerMask);
  return scratch_.empty() ? nullptr : scratch_.front();
}

void PhysicsWorld::overlapBoxAll(Vec2 centre, Vec2 size, float degrees, std::vector<Collider*>& out,
                                 uint32_t layerMask) const {
  out.clear();
  b2PolygonShape probe;
  // SetAsBox takes half extents. A negative size counts by its magnitude, and a width of 0.001 is
  // raised to 0.005, giving hx = 0.0025.
  float hx = std::max(0.5f * std::fabs(size.x), 0.5f * physics_settings::kMinShapeSize);
  float hy = std::max(0.5f * std::fabs(size.y), 0.5f * physics_settings::kMinShapeSize);
  probe.SetAsBox(hx, hy, b2Vec2(centre.x, centre.y), degrees * kDegToRad);
  // The probe's corners already include the centre and the turn, so its own transform must add
  // nothing.
  b2Transform identity;
  identity.SetIdentity();
  auto overlaps = [&probe, &identity](b2Fixture* f) {
    return b2TestOverlap(&probe, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
  };
  Gather<decltype(overlaps)> gather(out, layerMask, overlaps);
  b2AABB box;
  // A turned probe has a larger upright box: 2 by 2 at 45 degrees needs about 2.8 by 2.8. The
  // exact test rejects fixtures found only in the extra corners.
  probe.ComputeAABB(&box, identity, 0);
  box2d_->world.QueryAABB(&gather, box);
  sortByCreation(out);
}

Collider* PhysicsWorld::overlapBox(Vec2 centre, Vec2 size, float degrees, uint32_t layerMask) const {
  overlapBoxAll(centre, size, degrees, scratch_, layerMask);
  return scratch_.empty() ? nullptr : scratch_.front();
}

}  // namespace platform
