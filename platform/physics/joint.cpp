#include "platform/physics/joint.hpp"

#include "platform/physics/box2d_access.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

namespace {
// A world point in a body's own (unscaled) frame, from the transforms, so the answer does not
// depend on whether the body has already followed a transform write.
Vec2 inBodyFrame(const RigidBody& body, Vec2 world) {
  const Transform& t = body.transform();
  return (world - t.position().xy()).rotated(-t.rotation());
}

bool apart(Vec2 a, Vec2 b) {
  return (a - b).sqrLength() > physics_settings::kAnchorTolerance * physics_settings::kAnchorTolerance;
}
}  // namespace

RigidBody* Joint::body() const { return object().getComponentInParent<RigidBody>(true); }

void Joint::onCreated() {
  physics_ = world().system<PhysicsWorld>();
  if (!physics_) {
    log::error(physics_settings::kLogNoPhysicsWorld);
    return;
  }
  listenToTransform();
}

void Joint::onEnabled() { create(); }
void Joint::onDisabled() { destroyJoint(); }
void Joint::onDestroyed() {
  destroyJoint();
  connectTo(nullptr);
}

void Joint::connectTo(RigidBody* body) {
  if (RigidBody* old = connected_.get()) old->jointDisconnected(*this);
  connected_ = body ? body->ref<RigidBody>() : Ref<RigidBody>();
  if (body) body->jointConnected(*this);
}

void Joint::setConnectedBody(RigidBody* body) {
  connectTo(body);
  connectedAnchorTaken_ = false;
  reconnected_ = referenceTaken_;  // a reconnect at run time, after the joint was first made
  reconnectedAtStep_ = physics_ ? physics_->stepCount() : 0;
  rebuild();
}

void Joint::setAnchor(Vec2 anchor) {
  anchor_ = anchor;
  // At run time the connected anchor is held, unless a reconnect in this same step has yet to
  // take it: the two calls then give the same joint in either order.
  bool fresh = reconnected_ && physics_ && physics_->stepCount() == reconnectedAtStep_;
  if (fresh) connectedAnchorTaken_ = false;
  else if (referenceTaken_) connectedAnchorTaken_ = true;
  rebuild();
}

void Joint::connectedTransformWritten() {
  RigidBody* other = connected_.get();
  if (!joint_ || !other) return;
  // The connected anchor follows the connected object's scale; a plain move changes nothing here.
  Vec2 world = other->transform().transformPoint(connectedAnchor_);
  if (apart(inBodyFrame(*other, world), builtConnectedAnchor_)) rebuild();
}

void Joint::connectedBodyGone(RigidBody& body) {
  if (connected_.rawPointer() != &body) return;  // its life token is already spent
  connectedAnchor_ = body.transform().transformPoint(connectedAnchor_);
  connectedAnchorTaken_ = true;
  connected_ = Ref<RigidBody>();  // the body's list is being emptied by the body itself
}

void Joint::setConnectedAnchor(Vec2 anchor) {
  connectedAnchor_ = anchor;
  connectedAnchorTaken_ = true;
  rebuild();
}

void Joint::setEnableCollision(bool on) {
  enableCollision_ = on;
  rebuild();
}

Vec2 Joint::ownAnchorInBody(const RigidBody& own) const {
  return inBodyFrame(own, transform().transformPoint(anchor_));
}

void Joint::onTransformWritten() {
  if (!joint_) return;
  RigidBody* own = body();
  if (!own) return;
  // The anchor follows the object's scale (and a reparenting); a plain move changes nothing here.
  if (apart(ownAnchorInBody(*own), builtOwnAnchor_)) rebuild();
}

void Joint::rebuild() {
  if (!physics_ || !isActiveAndEnabled()) return;
  destroyJoint();
  create();
}

void Joint::destroyJoint() {
  if (joint_ && physics_) physics_->b2().DestroyJoint(joint_);
  joint_ = nullptr;
}

void Joint::create() {
  if (joint_ || !physics_ || destroyed() || !isActiveAndEnabled()) return;
  RigidBody* own = body();
  RigidBody* other = connected_.get();
  if (!own) return;
  b2Body* ownBody = own->ensureBody();
  b2Body* otherBody = other ? other->ensureBody() : physics_->worldAnchor();
  if (!ownBody || !otherBody || ownBody == otherBody) return;

  Vec2 ownWorld = transform().transformPoint(anchor_);
  if (autoConnectedAnchor_ && !connectedAnchorTaken_)
    connectedAnchor_ = other ? other->transform().inverseTransformPoint(ownWorld) : ownWorld;
  connectedAnchorTaken_ = true;
  Vec2 otherWorld = other ? other->transform().transformPoint(connectedAnchor_) : connectedAnchor_;
  if (!referenceTaken_) {
    float otherAngle = other ? other->transform().rotation() * kDegToRad : 0.0f;
    referenceRadians_ = own->transform().rotation() * kDegToRad - otherAngle;
    referenceTaken_ = true;
  }
  Frames f;
  f.connected = otherBody;
  f.own = ownBody;
  f.ownAnchor = inBodyFrame(*own, ownWorld);
  f.connectedAnchor = other ? inBodyFrame(*other, otherWorld) : otherWorld;
  f.ownWorld = ownWorld;
  f.connectedWorld = otherWorld;
  builtOwnAnchor_ = f.ownAnchor;
  builtConnectedAnchor_ = f.connectedAnchor;
  joint_ = createJoint(physics_->b2(), f);
}

void Joint::fillDef(b2JointDef& def, const Frames& f) {
  def.bodyA = f.connected;
  def.bodyB = f.own;
  def.collideConnected = enableCollision_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<Joint*>(this));
}

float Joint::relativeAngle() const {
  RigidBody* own = body();
  RigidBody* other = connected_.get();
  float ownAngle = own ? own->rotation() * kDegToRad : 0.0f;
  float otherAngle = other ? other->rotation() * kDegToRad : 0.0f;
  return ownAngle - otherAngle - referenceRadians_;
}

}  // namespace platform
