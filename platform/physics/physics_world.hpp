#pragma once
// The physics service: one Box2D world, the 32-layer collision matrix, the per-step order and the
// queries. Add it to a world once: world.addSystem(std::make_unique<PhysicsWorld>()).
//
// Each physics step (System::step, after the step hooks), in this order:
//   1. carried triggers are placed from their transforms (they must see this step's poses);
//   2. effector forces are added (from the overlaps of the last step);
//   3. position-frozen bodies are put back, then the requested moves and turns set this step's
//      velocities (they must come last before the solver so nothing overwrites them);
//   4. the Box2D step;
//   5. moved bodies get their own velocities back, frozen bodies are put back again;
//   6. body poses are copied to the transforms, parents before children, without notices;
//   7. the contact hooks of the step: ends, then begins, then stays (game code may create and
//      destroy there: Box2D is unlocked by then).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/box2d_types.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/layer_matrix.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/runtime/system.hpp"

namespace platform {

class Collider;
class ContactTracker;
class Effector;
class Joint;
class RigidBody;

struct PhysicsWorldDef {
  Vec2 gravity{0.0f, physics_settings::kDefaultGravityY};  // metres per second squared
};

class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(PhysicsWorldDef def = {});
  ~PhysicsWorld() override;

  // ---- Settings
  Vec2 gravity() const;
  void setGravity(Vec2 gravity);
  bool layersCollide(int a, int b) const { return matrix_.collide(a, b); }
  void setLayersCollide(int a, int b, bool collide);  // both directions; contacts from the next step
  uint32_t layerCollisionMask(int layer) const { return matrix_.mask(layer); }

  // ---- Queries (they see triggers; masks hold one bit per layer)
  // The nearest collider along the ray; a ray starting inside a collider reports it at distance 0.
  RaycastHit raycast(Vec2 origin, Vec2 direction, float distance = physics_settings::kUnlimitedRayDistance,
                     uint32_t layerMask = physics_settings::kAllLayers) const;
  // Colliders containing a point / overlapping a box, in creation order; the single forms return
  // the oldest, or null.
  Collider* overlapPoint(Vec2 point, uint32_t layerMask = physics_settings::kAllLayers) const;
  void overlapPointAll(Vec2 point, std::vector<Collider*>& out,
                       uint32_t layerMask = physics_settings::kAllLayers) const;
  Collider* overlapBox(Vec2 centre, Vec2 size, float degrees,
                       uint32_t layerMask = physics_settings::kAllLayers) const;
  void overlapBoxAll(Vec2 centre, Vec2 size, float degrees, std::vector<Collider*>& out,
                     uint32_t layerMask = physics_settings::kAllLayers) const;

  // ---- System hooks
  void step(float stepSeconds) override;
  void endFrame() override;
  void sceneUnloading() override;

  // ---- Engine side (components)
  ContactTracker& contacts() { return *contacts_; }
  // A list for engine passes over colliders (a body gathering those below it); not re-entrant.
  std::vector<Collider*>& collidersScratch() { return collidersScratch_; }
  uint64_t nextCreationIndex() { return ++creationCounter_; }
  uint64_t stepCount() const { return stepCount_; }  // physics steps taken so far
  void addCarrier(Collider* c);
  void removeCarrier(Collider* c);
  // Bodies are listed by their depth in the hierarchy, so that poses are written back parents
  // first; each knows its place, so listing, moving and removing one costs the same at any count.
  void addBody(RigidBody* body);
  void removeBody(RigidBody* body);
  void bodyDepthChanged(RigidBody* body);
  void addStepBody(RigidBody* body);
  void addEffector(Effector* e);
  void removeEffector(Effector* e);

 private:
  friend class Collider;
  friend class Joint;
  friend class RigidBody;
  friend b2World& box2dWorld(PhysicsWorld& physics);
  struct Box2DParts;  // the Box2D world and its listeners

  b2World& b2();
  b2Body* worldAnchor() { return anchor_; }  // a static body at the origin for joints to the world
  // A body of a collider's own: static where it has no rigid body, a weightless dynamic carrier
  // for a carried trigger.
  b2Body* createHostBody(bool carrier, Vec2 position, float radians);
  void destroyHostBody(b2Body* body);
  // A host's pose or shapes changed: wake what it touches and what overlaps its fixtures now.
  // Box2D updates no contact while neither side is awake, and waking a static body does nothing,
  // so a moved, turned, resized, new or relayered static collider must wake the bodies around it.
  void wakeAround(b2Body* host);

  LayerMatrix matrix_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<Box2DParts> box2d_;
  b2Body* anchor_ = nullptr;
  uint64_t creationCounter_ = 0;
  uint64_t stepCount_ = 0;
  std::vector<std::vector<RigidBody*>> levels_;  // bodies by hierarchy depth, in no order within one
  std::vector<RigidBody*> stepBodies_;  // bodies with moves, forces or a freeze this step (null: left)
  std::vector<Collider*> carriers_;
  std::vector<Effector*> effectors_;
  mutable std::vector<Collider*> scratch_;  // for the single-answer queries
  std::vector<Collider*> collidersScratch_;
};

}  // namespace platform
