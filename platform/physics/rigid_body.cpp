// Rigid bodies on Box2D.
//
// Design notes
// - Moves. Box2D has no "move to" for dynamic bodies. A move (movePosition) is kept until the next
//   step; there, the body's velocity is saved and replaced by the one that reaches the target in
//   exactly one step, and its gravity scale and linear drag are set to zero for that step. After the
//   step the saved velocity comes back, plus the change that forces applied since the last step
//   made (force / mass x step length), so forces still act on a moved body while the move itself
//   leaves no velocity behind. A later request replaces an earlier one because only the last
//   target is kept. Contact impulses of the move step are dropped with the move velocity: a hand
//   pushed into a wall must not bounce off with the velocity the move gave it. Turns
//   (moveRotation) do the same with the angular velocity and angular drag only; gravity keeps
//   acting on a turned body, so a balancing fighter still falls. Box2D caps one step's travel at
//   2 m and a quarter turn; longer moves fall short, as they would in the solver anyway.
// - Position freeze. Box2D's static and kinematic bodies never touch static ground, so a frozen
//   body stays dynamic: its pose is put back and its velocity zeroed before and after each step,
//   and its mass is multiplied by a large factor so other bodies do not push it; its rotational
//   inertia stays that of the unfrozen body, so with rotation free it turns under torque and hits
//   as a free body does. mass() still reads the mass it would have unfrozen. Moves are ignored while the position is frozen, turns
//   while the rotation is frozen (Box2D's fixed rotation).
// - Mass. Until setMass is called the mass follows the colliders (density 1 kg/m^2, triggers carry
//   none). A set mass is applied again after every collider change, with the rotational inertia
//   scaled in proportion, so a set mass survives colliders coming and going.
#include "platform/physics/rigid_body.hpp"

#include <algorithm>

#include "platform/physics/box2d_access.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/joint.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

namespace {
b2BodyType toBox2D(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
b2Vec2 b2v(Vec2 v) { return toB2(v); }
Vec2 vec(b2Vec2 v) { return fromB2(v); }
constexpr float kMinMass = 0.0001f;  // kilograms; Box2D treats zero as "no mass"
}  // namespace

b2Body* box2dBody(const RigidBody& body) { return body.body_; }

// ---- Creation and lifecycle

b2Body* RigidBody::ensureBody() {
  if (body_) return body_;
  if (!physics_) physics_ = world().system<PhysicsWorld>();
  if (!physics_) {
    log::error(physics_settings::kLogNoPhysicsWorld);
    return nullptr;
  }
  b2BodyDef def;
  def.type = toBox2D(type_);
  Vec2 p = transform().position().xy();
  def.position = b2v(p);
  def.angle = transform().rotation() * kDegToRad;
  def.gravityScale = gravityScale_;
  def.linearDamping = linearDrag_;
  def.angularDamping = angularDrag_;
  def.fixedRotation = frozenRotation();
  def.enabled = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->b2().CreateBody(&def);
  frozenAt_ = p;
  frozenAngle_ = def.angle;
  depth_ = computeDepth();
  parent_ = transform().parent();
  physics_->addBody(this);
  updateEnabled();
  refreshMass();
  if (frozenPosition()) queueStepWork();
  return body_;
}

void RigidBody::onCreated() {
  listenToTransform();
  if (!ensureBody()) return;
  // Colliders below that joined another body (or none) before this one existed move over.
  std::vector<Collider*>& below = physics_->collidersScratch();
  below.clear();
  object().appendComponentsInChildren<Collider>(below, true);
  for (Collider* c : below) c->refreshBody();
  below.clear();
}

void RigidBody::onBuilt() { colliders_.reserve(physics_settings::kReservedShapesPerCollider); }

void RigidBody::onEnabled() {
  if (!ensureBody()) return;
  syncFromTransform();
  updateEnabled();
}

void RigidBody::onDisabled() { updateEnabled(); }

void RigidBody::onDestroyed() {
  // Joints held to this body join the world where their connected anchor is now.
  std::vector<Ref<Joint>> joints;
  joints.swap(connectedJoints_);
  for (const Ref<Joint>& j : joints)
    if (Joint* joint = j.get()) joint->connectedBodyGone(*this);
  if (!body_) return;
  std::vector<Collider*> carried = colliders_;
  for (Collider* c : carried) c->detach();
  physics_->removeBody(this);
  physics_->b2().DestroyBody(body_);  // its joints go too (the joints hear of it)
  body_ = nullptr;
  for (Collider* c : carried)
    if (!c->destroyed()) c->reattach();  // to the next body up, or a static body of its own
}

void RigidBody::updateEnabled() {
  if (body_) body_->SetEnabled(simulated_ && isActiveAndEnabled());
}

int RigidBody::computeDepth() const {
  int depth = 0;
  for (const Transform* t = transform().parent(); t; t = t->parent()) ++depth;
  return depth;
}

void RigidBody::jointConnected(Joint& joint) {
  for (const Ref<Joint>& j : connectedJoints_)
    if (j.get() == &joint) return;
  connectedJoints_.push_back(joint.ref<Joint>());
}

void RigidBody::jointDisconnected(const Joint& joint) {
  auto gone = [&joint](const Ref<Joint>& j) { return !j || j.get() == &joint; };
  connectedJoints_.erase(std::remove_if(connectedJoints_.begin(), connectedJoints_.end(), gone),
                         connectedJoints_.end());
}

void RigidBody::onTransformWritten() {
  for (size_t i = 0; i < connectedJoints_.size(); ++i)
    if (Joint* j = connectedJoints_[i].get()) j->connectedTransformWritten();
  syncFromTransform();
  if (transform().parent() != parent_ || computeDepth() != depth_) {
    parent_ = transform().parent();
    depth_ = computeDepth();
    if (physics_) physics_->bodyDepthChanged(this);
  }
}

void RigidBody::syncFromTransform() {
  if (!body_) return;
  Vec2 p = transform().position().xy();
  float a = transform().rotation() * kDegToRad;
  body_->SetTransform(b2v(p), a);
  physics_->wakeAround(body_);
  frozenAt_ = p;
  frozenAngle_ = a;
}

void RigidBody::colliderAttached(Collider& c) {
  if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end()) colliders_.push_back(&c);
  refreshMass();
}

void RigidBody::colliderDetached(Collider& c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
  refreshMass();
}

// ---- Kind and material

void RigidBody::setBodyType(BodyType type) {
  if (type_ == type) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(toBox2D(type));  // ends the body's contacts; they begin again next step
  refreshMass();
}

float RigidBody::mass() const { return massSet_ ? mass_ : autoMass_; }

void RigidBody::setMass(float kilograms) {
  mass_ = std::max(kilograms, kMinMass);
  massSet_ = true;
  refreshMass();
}

void RigidBody::refreshMass() {
  if (!body_) return;
  body_->ResetMassData();
  if (type_ != BodyType::Dynamic) return;
  b2MassData auto_;
  body_->GetMassData(&auto_);
  autoMass_ = auto_.mass;
  float factor = frozenPosition() ? physics_settings::kFrozenMassFactor : 1.0f;
  if (!massSet_ && factor == 1.0f) return;
  float m = (massSet_ ? mass_ : auto_.mass) * factor;
  float centreSq = b2Dot(auto_.center, auto_.center);
  float centralInertia = auto_.I - auto_.mass * centreSq;
  // The freeze's weight keeps others from pushing the body along; it must not slow its turning, so
  // the inertia follows the mass the body has without it.
  float ratio = auto_.mass > 0.0f ? (massSet_ ? mass_ : auto_.mass) / auto_.mass : 0.0f;
  float newCentral = centralInertia * ratio;
  b2MassData data;
  data.mass = m;
  data.center = auto_.center;
  // Box2D asserts on an inertia that rounds to zero about the centre: leave it out then.
  data.I = newCentral > 1e-6f * (m * centreSq + 1e-9f) ? newCentral + m * centreSq : 0.0f;
  body_->SetMassData(&data);
}

void RigidBody::setGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_ && !moving_) body_->SetGravityScale(scale);
}

void RigidBody::setLinearDrag(float drag) {
  linearDrag_ = std::max(drag, 0.0f);  // Box2D asserts on negative damping
  if (body_ && !moving_) body_->SetLinearDamping(linearDrag_);
}

void RigidBody::setAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  if (body_ && !turning_) body_->SetAngularDamping(angularDrag_);
}

void RigidBody::setSimulated(bool simulated) {
  simulated_ = simulated;
  updateEnabled();
}

void RigidBody::setConstraints(Constraints c) {
  Constraints before = constraints_;
  constraints_ = c;
  if (!body_) return;
  bool rotationChanged = any((before ^ c) & Constraints::FreezeRotation);
  bool positionNow = frozenPosition() && !any(before & Constraints::FreezePosition);
  if (rotationChanged) body_->SetFixedRotation(frozenRotation());
  if (frozenRotation()) frozenAngle_ = body_->GetAngle();
  if (positionNow) {
    frozenAt_ = vec(body_->GetPosition());
    body_->SetLinearVelocity(b2Vec2_zero);
    queueStepWork();
  }
  refreshMass();
}

// ---- Forces

void RigidBody::recordForce(Vec2 force, float torque) {
  forceSum_ += force;
  torqueSum_ += torque;
  queueStepWork();
}

void RigidBody::addForce(Vec2 force, Space space) {
  if (!dynamic()) return;
  if (space == Space::Self) force = force.rotated(rotation());
  body_->ApplyForceToCenter(b2v(force), true);
  recordForce(force, 0.0f);
}

void RigidBody::addForceAtPosition(Vec2 force, Vec2 worldPoint) {
  if (!dynamic()) return;
  body_->ApplyForce(b2v(force), b2v(worldPoint), true);
  recordForce(force, b2Cross(b2v(worldPoint) - body_->GetWorldCenter(), b2v(force)));
}

void RigidBody::addImpulse(Vec2 impulse, Space space) {
  if (!dynamic()) return;
  if (space == Space::Self) impulse = impulse.rotated(rotation());
  body_->ApplyLinearImpulseToCenter(b2v(impulse), true);
}

void RigidBody::addImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
  if (!dynamic()) return;
  body_->ApplyLinearImpulse(b2v(impulse), b2v(worldPoint), true);
}

void RigidBody::addTorque(float torque) {
  if (!dynamic()) return;
  body_->ApplyTorque(torque, true);
  recordForce({}, torque);
}

void RigidBody::addAngularImpulse(float impulse) {
  if (!dynamic()) return;
  body_->ApplyAngularImpulse(impulse, true);
}

// ---- Velocities and pose

Vec2 RigidBody::velocity() const { return body_ ? vec(body_->GetLinearVelocity()) : Vec2{}; }

void RigidBody::setVelocity(Vec2 v) {
  if (body_) body_->SetLinearVelocity(b2v(v));
}

float RigidBody::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0.0f; }

void RigidBody::setAngularVelocity(float degreesPerSecond) {
  if (body_ && !frozenRotation()) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

Vec2 RigidBody::pointVelocity(Vec2 worldPoint) const {
  return body_ ? vec(body_->GetLinearVelocityFromWorldPoint(b2v(worldPoint))) : Vec2{};
}

Vec2 RigidBody::position() const { return body_ ? vec(body_->GetPosition()) : transform().position().xy(); }

float RigidBody::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }

Vec2 RigidBody::worldCenterOfMass() const { return body_ ? vec(body_->GetWorldCenter()) : position(); }

void RigidBody::setPosition(Vec2 p) {
  if (!body_) return;
  body_->SetTransform(b2v(p), body_->GetAngle());
  physics_->wakeAround(body_);
  frozenAt_ = p;
  transform().setWorldPoseSilently(p, rotation());
}

void RigidBody::setRotation(float degrees) {
  if (!body_) return;
  body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
  physics_->wakeAround(body_);
  frozenAngle_ = degrees * kDegToRad;
  transform().setWorldPoseSilently(position(), degrees);
}

void RigidBody::movePosition(Vec2 target) {
  moveTarget_ = target;
  moveQueued_ = true;
  queueStepWork();
}

void RigidBody::moveRotation(float degrees) {
  turnTarget_ = degrees;
  turnQueued_ = true;
  queueStepWork();
}

void RigidBody::queueStepWork() {
  if (inStepList_ || !physics_ || !body_) return;
  inStepList_ = true;
  physics_->addStepBody(this);
}

// ---- Per step

void RigidBody::beginStep(float dt) {
  bool live = body_ && body_->IsEnabled();
  bool moveRequested = moveQueued_, turnRequested = turnQueued_;
  moveQueued_ = turnQueued_ = false;
  if (!live) return;
  if (frozenPosition() && type_ == BodyType::Dynamic) {
    body_->SetTransform(b2v(frozenAt_), frozenRotation() ? frozenAngle_ : body_->GetAngle());
    body_->SetLinearVelocity(b2Vec2_zero);
    moveRequested = false;
  }
  if (frozenRotation()) turnRequested = false;
  if (type_ == BodyType::Static) {
    // A static body has no velocity: it goes straight to the target.
    if (moveRequested || turnRequested) {
      body_->SetTransform(moveRequested ? b2v(moveTarget_) : body_->GetPosition(),
                          turnRequested ? turnTarget_ * kDegToRad : body_->GetAngle());
      physics_->wakeAround(body_);
    }
    return;
  }
  if (moveRequested) {
    moving_ = true;
    savedVelocity_ = vec(body_->GetLinearVelocity());
    body_->SetLinearVelocity((1.0f / dt) * (b2v(moveTarget_) - body_->GetPosition()));
    body_->SetGravityScale(0.0f);
    body_->SetLinearDamping(0.0f);
    body_->SetAwake(true);
  }
  if (turnRequested) {
    turning_ = true;
    savedAngularVelocity_ = body_->GetAngularVelocity();
    body_->SetAngularVelocity((turnTarget_ * kDegToRad - body_->GetAngle()) / dt);
    body_->SetAngularDamping(0.0f);
    body_->SetAwake(true);
  }
}

bool RigidBody::endStep(float dt) {
  if (body_) {
    float m = body_->GetMass();
    if (moving_) {
      float invMass = m > 0.0f ? 1.0f / m : 0.0f;
      body_->SetLinearVelocity(b2v(savedVelocity_ + forceSum_ * (invMass * dt)));
      body_->SetGravityScale(gravityScale_);
      body_->SetLinearDamping(linearDrag_);
    }
    if (turning_) {
      b2Vec2 lc = body_->GetLocalCenter();
      float central = body_->GetInertia() - m * b2Dot(lc, lc);
      float invI = central > 0.0f ? 1.0f / central : 0.0f;
      body_->SetAngularVelocity(savedAngularVelocity_ + invI * dt * torqueSum_);
      body_->SetAngularDamping(angularDrag_);
    }
    if (frozenPosition() && type_ == BodyType::Dynamic && body_->IsEnabled()) {
      body_->SetTransform(b2v(frozenAt_), frozenRotation() ? frozenAngle_ : body_->GetAngle());
      body_->SetLinearVelocity(b2Vec2_zero);
    }
  }
  moving_ = turning_ = false;
  forceSum_ = {};
  torqueSum_ = 0.0f;
  inStepList_ = body_ && frozenPosition();  // a frozen body is held every step
  return inStepList_;
}

void RigidBody::copyPoseToTransform() {
  const b2Vec2& p = body_->GetPosition();
  transform().setWorldPoseSilently({p.x, p.y}, body_->GetAngle() * kRadToDeg);
}

}  // namespace platform
