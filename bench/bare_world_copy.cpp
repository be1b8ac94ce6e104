/*
 * Rebuilds a live Box2D world inside a new one: first the bodies with their fixtures, then the
 * joints, which find their two ends through a map from live to copied body. Each copied fixture
 * carries a tag owned by the copy, and the filter decides from these tags and a table of layer
 * masks, so stepping the copy asks no live collider anything.
 */
#include "bench/bare_world_copy.hpp"

#include <unordered_map>

#include "platform/physics/box2d_access.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace bench {

// Only the row of the first fixture's layer is read, so the mask table has to be symmetric for the
// answer not to depend on argument order. Layers 3 and 5 collide when bit 5 of masks_[3] is set;
// the & 31 keeps index and shift in range. A pair with an untagged or non-game fixture collides.
bool BareWorldCopy::Filter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  auto* a = reinterpret_cast<FixtureTag*>(fa->GetUserData().pointer);
  auto* b = reinterpret_cast<FixtureTag*>(fb->GetUserData().pointer);
  if (!a || !b || !a->game || !b->game) return true;
  // The null test matters: without it, two fixtures that both have no carrier would count as one
  // body and never touch.
  if (a->carrierBody && a->carrierBody == b->carrierBody) return false;
  return (masks_[a->layer & 31] >> (b->layer & 31)) & 1u;
}

int BareWorldCopy::awakeBodies() const {
  int n = 0;
  // Static bodies can report awake although the solver never moves them, so they are left out.
  for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
    n += (b->IsAwake() && b->GetType() != b2_staticBody) ? 1 : 0;
  return n;
}

BareWorldCopy::BareWorldCopy(b2World& live) : world_(std::make_unique<b2World>(live.GetGravity())) {
  world_->SetAllowSleeping(live.GetAllowSleeping());
  // The world keeps this pointer, and the filter points at masks_, so the object must stay at its
  // address; hence no copying.
  world_->SetContactFilter(&filter_);
  std::unordered_map<const b2Body*, b2Body*> bodies;
  const platform::PhysicsWorld* game = nullptr;
  for (b2Body* b = live.GetBodyList(); b; b = b->GetNext()) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.allowSleep = b->IsSleepingAllowed();
    def.awake = b->IsAwake();
    def.fixedRotation = b->IsFixedRotation();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    def.gravityScale = b->GetGravityScale();
    b2Body* copy = world_->CreateBody(&def);
    bodies[b] = copy;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      // CreateFixture clones the shape, so the two worlds share none.
      fd.shape = f->GetShape();
      fd.density = f->GetDensity();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      auto tag = std::make_unique<FixtureTag>();
      if (platform::Collider* c = platform::colliderOf(f)) {
        tag->game = true;
        tag->layer = c->object().layer();
        tag->carrierBody = c->attachedBody();
        if (!game) game = c->object().world().system<platform::PhysicsWorld>();
      }
      // The tag lives on the heap, so this address stays valid when tags_ grows and moves its
      // owners.
      fd.userData.pointer = reinterpret_cast<uintptr_t>(tag.get());
      tags_.push_back(std::move(tag));
      copy->CreateFixture(&fd);
    }
    // Mass as the live body has it (a frozen or overridden mass is not what the fixtures give).
    b2MassData mass;
    b->GetMassData(&mass);
    // Has to follow the fixtures, because adding one with density recomputes the body's mass.
    if (def.type == b2_dynamicBody) copy->SetMassData(&mass);
  }
  for (int i = 0; i < 32; ++i) masks_[i] = game ? game->layerCollisionMask(i) : 0xFFFFFFFFu;
  // Joints come last since both ends must exist. Accumulated impulses are not carried over, so the
  // copy's first step starts cold.
  for (b2Joint* j = live.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = bodies[j->GetBodyA()];
    b2Body* b = bodies[j->GetBodyB()];
    switch (j->GetType()) {
      case e_revoluteJoint: {
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorA = r->GetLocalAnchorA();
        d.localAnchorB = r->GetLocalAnchorB();
        // Taken from the live joint, as Initialize would make the present pose the zero angle:
        // with bodies at 0 and 0.5 rad and reference 0, the joint reads 0.5, but would read 0 and
        // shift its limits.
        d.referenceAngle = r->GetReferenceAngle();
        d.enableLimit = r->IsLimitEnabled();
        d.lowerAngle = r->GetLowerLimit();
        d.upperAngle = r->GetUpperLimit();
        d.enableMotor = r->IsMotorEnabled();
        d.motorSpeed = r->GetMotorSpeed();
        d.maxMotorTorque = r->GetMaxMotorTorque();
        d.collideConnected = r->GetCollideConnected();
        world_->CreateJoint(&d);
        break;
      }
      case e_distanceJoint: {
        auto* r = static_cast<b2DistanceJoint*>(j);
        b2DistanceJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorA = r->GetLocalAnchorA();
        d.localAnchorB = r->GetLocalAnchorB();
        // This is the rest length, not the present distance, so a stretched spring keeps its pull.
        d.length = r->GetLength();
        d.minLength = r->GetMinLength();
        d.maxLength = r->GetMaxLength();
        d.stiffness = r->GetStiffness();
        d.damping = r->GetDamping();
        d.collideConnected = r->GetCollideConnected();
        world_->CreateJoint(&d);
        break;
      }
      case e_weldJoint: {
        auto* r = static_cast<b2WeldJoint*>(j);
        b2WeldJointDef d;
        d.bodyA = a;
        d.bodyB = b;
        d.localAnchorA = r->GetLocalAnchorA();
        d.localAnchorB = r->GetLocalAnchorB();
        d.referenceAngle = r->GetReferenceAngle();
        d.stiffness = r->GetStiffness();
        d.damping = r->GetDamping();
        d.collideConnected = r->GetCollideConnected();
        world_->CreateJoint(&d);
        break;
      }
      default:
        break;  // the game makes no other kind
    }
  }
}

}  // namespace bench
