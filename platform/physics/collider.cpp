/*
 * Turns a subclass's shape description into Box2D fixtures and keeps them in step with the object.
 * Attaching picks a host body, then buildShapes fills specs_ through a ShapeBuilder that applies
 * scale and frame, and each spec becomes one fixture. Later size, offset or transform changes run
 * the same fill and overwrite the existing shapes when their number and types still match;
 * otherwise the fixtures are made anew. The host and fixtures exist only while attached_ is true,
 * so entry points check it before touching them.
 */
#include "platform/physics/collider.hpp"

#include <cmath>

#include "platform/physics/box2d_access.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"

namespace platform {

namespace {
using physics_settings::kMinShapeSize;
// ShapeSpec::points has our constant as its size, while the loops here are bounded by Box2D's;
// unequal values could overrun an array.
static_assert(physics_settings::kMaxPolygonPoints == b2_maxPolygonVertices);

// Zero counts as positive, so a zero scale can still be clamped to a usable factor.
float signOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }

// A polygon Box2D accepts: at least three points further apart than its welding distance and an
// area well above its epsilon (b2PolygonShape::Set and the mass computation assert otherwise).
bool solidPolygon(const b2Vec2* p, int n) {
  if (n < 3 || n > b2_maxPolygonVertices) return false;
  float weld = 0.5f * b2_linearSlop;
  int distinct = 0;
  for (int i = 0; i < n; ++i) {
    bool unique = true;
    for (int j = 0; j < i; ++j)
      if (b2DistanceSquared(p[i], p[j]) < weld * weld) unique = false;
    if (unique) ++distinct;
  }
  if (distinct < 3) return false;
  float area = 0.0f;
  // The shoelace sum is negative for clockwise points, which a mirroring scale produces, hence the
  // absolute value below.
  for (int i = 0; i < n; ++i) area += b2Cross(p[i], p[(i + 1) % n]);
  return std::fabs(0.5f * area) > 1.0e-6f;
}
}  // namespace

// ---- Shape builder

Vec2 Collider::ShapeBuilder::toBody(Vec2 v) const {
  return {framePosition_.x + frameCos_ * v.x - frameSin_ * v.y, framePosition_.y + frameSin_ * v.x + frameCos_ * v.y};
}

void Collider::ShapeBuilder::addBox(Vec2 centre, Vec2 size, float degrees) {
  float w = std::max(std::fabs(size.x * scale_.x), kMinShapeSize);
  float h = std::max(std::fabs(size.y * scale_.y), kMinShapeSize);
  Vec2 c = toBody({centre.x * scale_.x, centre.y * scale_.y});
  // A flip on one axis reverses the sense of rotation, and flips on both cancel out. With scale
  // (-2, 1), a 1 x 1 box at 30 degrees becomes 2 x 1 at -30.
  float mirrored = (scale_.x < 0.0f) != (scale_.y < 0.0f) ? -1.0f : 1.0f;
  ShapeSpec spec;
  spec.kind = ShapeSpec::Kind::Box;
  spec.halfSize = {0.5f * w, 0.5f * h};
  spec.centre = c;
  spec.radians = mirrored * degrees * kDegToRad + frameRadians_;
  out_->push_back(spec);
}

void Collider::ShapeBuilder::addCircle(Vec2 centre, float radius) {
  float r = std::max(std::fabs(radius) * std::max(std::fabs(scale_.x), std::fabs(scale_.y)), 0.5f * kMinShapeSize);
  Vec2 c = toBody({centre.x * scale_.x, centre.y * scale_.y});
  ShapeSpec spec;
  spec.radius = r;
  spec.centre = c;
  out_->push_back(spec);
}

// Example: size (0.5, 1), vertical, scale (1, 2) gives across 0.5, along 2, radius 0.25 and middle
// 1.5. The box is then 0.5 x 1.5 with circles 0.75 above and below the centre, 2 long in total.
void Collider::ShapeBuilder::addCapsule(Vec2 centre, Vec2 size, bool vertical) {
  // Sizes after scale, in the collider's own axes: the ends stay round under a stretch.
  float across = std::max(std::fabs(vertical ? size.x * scale_.x : size.y * scale_.y), kMinShapeSize);
  float along = std::max(std::fabs(vertical ? size.y * scale_.y : size.x * scale_.x), kMinShapeSize);
  Vec2 c{centre.x * scale_.x, centre.y * scale_.y};
  float r = 0.5f * across;
  auto circleAt = [this, r](Vec2 scaledLocal) {
    Vec2 p = toBody(scaledLocal);
    ShapeSpec spec;
    spec.radius = r;
    spec.centre = p;
    out_->push_back(spec);
  };
  // Negative when the capsule is wider than long; it then also ends as a single circle of diameter
  // across.
  float middle = along - across;
  if (middle < kMinShapeSize) {  // too short for a middle part: a circle
    circleAt(c);
    return;
  }
  Vec2 axis = vertical ? Vec2{0.0f, 0.5f * middle} : Vec2{0.5f * middle, 0.0f};
  // The box needs the mapped centre, but circleAt maps its own argument, so c must stay unmapped
  // for the ends.
  Vec2 bc = toBody(c);
  ShapeSpec box;
  box.kind = ShapeSpec::Kind::Box;
  box.halfSize = {vertical ? r : 0.5f * middle, vertical ? 0.5f * middle : r};
  box.centre = bc;
  box.radians = frameRadians_;
  out_->push_back(box);
  circleAt(c + axis);
  circleAt(c - axis);
}

bool Collider::ShapeBuilder::addPolygon(const Vec2* points, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return false;
  // Per-axis scale clamped so that the polygon keeps at least the minimum size along each axis.
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x), maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
  }
  Vec2 s = scale_;
  // A polygon 2 wide gets an x factor of at least kMinShapeSize / 2, with its sign kept. Zero
  // extent is left alone, as it would divide by zero; solidPolygon rejects such a flat outline.
  if (maxX - minX > 0.0f) s.x = signOf(s.x) * std::max(std::fabs(s.x), kMinShapeSize / (maxX - minX));
  if (maxY - minY > 0.0f) s.y = signOf(s.y) * std::max(std::fabs(s.y), kMinShapeSize / (maxY - minY));
  b2Vec2 mapped[b2_maxPolygonVertices];
  for (int i = 0; i < count; ++i) {
    Vec2 v = toBody({points[i].x * s.x, points[i].y * s.y});
    mapped[i].Set(v.x, v.y);
  }
  if (!solidPolygon(mapped, count)) return false;
  ShapeSpec spec;
  spec.kind = ShapeSpec::Kind::Polygon;
  spec.count = count;
  for (int i = 0; i < count; ++i) spec.points[i] = fromB2(mapped[i]);
  out_->push_back(spec);
  return true;
}

// ---- Collider

void Collider::setOffset(Vec2 offset) {
  offset_ = offset;
  shapeChanged();
}

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (attached_) rebuildFixtures();  // contacts end and begin again as the new kind
}

void Collider::setCarried(bool carried) {
  if (carried_ == carried) return;
  carried_ = carried;
  reattach();
}

void Collider::onBuilt() {
  specs_.reserve(physics_settings::kReservedShapesPerCollider);
  fixtures_.reserve(physics_settings::kReservedShapesPerCollider);
}

void Collider::onCreated() {
  physics_ = world().system<PhysicsWorld>();
  if (!physics_) {
    log::error(physics_settings::kLogNoPhysicsWorld);
    return;
  }
  // Contact pairs are looked up by this index, so it has to be unique and stay fixed for the
  // collider's life.
  creationIndex_ = physics_->nextCreationIndex();
  listenToTransform();
}

void Collider::onEnabled() { attach(); }
void Collider::onDisabled() { detach(); }
void Collider::onDestroyed() { detach(); }

void Collider::onLayerChanged() {
  if (attached_) rebuildFixtures();  // contacts end now; the new layer's begin from the next step
}

RigidBody* Collider::nearestBody() const { return object().getComponentInParent<RigidBody>(true); }

// Either half does nothing when it does not apply: a disabled collider stays out, and one not yet
// attached simply tries to join.
void Collider::reattach() {
  detach();
  attach();
}

void Collider::refreshBody() {
  if (attached_ && nearestBody() != body_) reattach();
}

// Every path into the simulation ends here, so these checks make repeated or early calls harmless.
void Collider::attach() {
  if (attached_ || !physics_ || destroyed() || !isActiveAndEnabled()) return;
  RigidBody* rb = nearestBody();
  Vec2 pos = transform().position().xy();
  float radians = transform().rotation() * kDegToRad;
  // Comes before the body check: a carried collider under a rigid body still gets its own host,
  // though body_ records that rigid body.
  if (carried_) {
    host_ = physics_->createHostBody(true, pos, radians);
    ownsHost_ = true;
  } else if (rb) {
    host_ = rb->ensureBody();
    ownsHost_ = false;
  } else {
    host_ = physics_->createHostBody(false, pos, radians);
    ownsHost_ = true;
  }
  if (!host_) return;
  // Set before the fixtures are built, because currentFrame and the mass refresh read body_.
  body_ = rb;
  attached_ = true;
  if (carried_) physics_->addCarrier(this);
  rebuildFixtures();  // wakes what the new fixtures overlap: they give fresh contacts next step
  if (body_) body_->colliderAttached(*this);
}

// Fixtures go first, while their host still exists. The fields are cleared before the body is
// told, so its callback finds this collider already detached; rb keeps the pointer for that call.
void Collider::detach() {
  if (!attached_) return;
  destroyFixtures();
  if (carried_) physics_->removeCarrier(this);
  if (ownsHost_) physics_->destroyHostBody(host_);
  RigidBody* rb = body_;
  host_ = nullptr;
  body_ = nullptr;
  ownsHost_ = false;
  attached_ = false;
  if (rb) rb->colliderDetached(*this);
}

void Collider::onTransformWritten() {
  if (!attached_) return;
  // A new parent chain may hand the collider to another body.
  if (nearestBody() != body_) {
    reattach();
    return;
  }
  if (ownsHost_) {
    Vec2 p = transform().position().xy();
    host_->SetTransform(b2Vec2(p.x, p.y), transform().rotation() * kDegToRad);
    // Box2D moves a dynamic body by its velocity, so any left over would carry it away from the
    // transform.
    if (carried_) host_->SetLinearVelocity(b2Vec2_zero);
  }
  if (!(currentFrame() == frame_)) refreshShapes();  // wakes around the host itself
  else if (ownsHost_) physics_->wakeAround(host_);
}

Collider::Frame Collider::currentFrame() const {
  Frame f;
  Vec3 s = transform().lossyScale();
  f.scale = {s.x, s.y};
  // ownsHost_ must be tested too, since a carried collider can have a body_ that is not its host.
  if (ownsHost_ || !body_) return f;  // the host body sits at this object's own pose
  const Transform& bt = body_->transform();
  if (&bt == &transform()) return f;
  f.degrees = transform().rotation() - bt.rotation();
  // The offset in world axes is turned back into the body's axes: body at (1, 0) turned 90
  // degrees, collider at (1, 2), gives (0, 2) and then (2, 0).
  f.position = (transform().position().xy() - bt.position().xy()).rotated(-bt.rotation());
  return f;
}

void Collider::fillShapes(const Frame& frame) {
  frame_ = frame;
  ShapeBuilder builder;
  builder.out_ = &specs_;
  builder.scale_ = frame.scale;
  builder.framePosition_ = frame.position;
  builder.frameRadians_ = frame.degrees * kDegToRad;
  builder.frameCos_ = std::cos(builder.frameRadians_);
  builder.frameSin_ = std::sin(builder.frameRadians_);
  // Clearing keeps the capacity, so refilling allocates nothing until a collider needs more shapes
  // than before.
  specs_.clear();
  buildShapes(builder);
}

namespace {
// The Box2D shape of a spec; both kinds are filled so that either can be pointed to.
struct MadeShape {
  b2CircleShape circle;
  b2PolygonShape polygon;
  const b2Shape* shape = nullptr;
};

void makeShape(const Collider::ShapeSpec& spec, MadeShape& out) {
  using Kind = Collider::ShapeSpec::Kind;
  switch (spec.kind) {
    case Kind::Circle:
      out.circle.m_radius = spec.radius;
      out.circle.m_p = toB2(spec.centre);
      out.shape = &out.circle;
      return;
    case Kind::Box:
      out.polygon.SetAsBox(spec.halfSize.x, spec.halfSize.y, toB2(spec.centre), spec.radians);
      break;
    case Kind::Polygon: {
      b2Vec2 points[b2_maxPolygonVertices];
      for (int i = 0; i < spec.count; ++i) points[i] = toB2(spec.points[i]);
      // Set builds the convex hull itself, so the reversed point order of a mirrored polygon does
      // no harm.
      out.polygon.Set(points, spec.count);
      break;
    }
  }
  out.shape = &out.polygon;
}
}  // namespace

// Box2D reports the end of touching contacts from inside DestroyFixture, so the contact listener
// runs during this loop.
void Collider::destroyFixtures() {
  for (b2Fixture* f : fixtures_) host_->DestroyFixture(f);
  fixtures_.clear();
}

void Collider::rebuildFixtures() {
  destroyFixtures();
  fillShapes(currentFrame());
  b2FixtureDef def;
  // A carried collider is a sensor even when its trigger flag is off. Sensors get zero density and
  // so add no mass to the host.
  bool sensor = trigger_ || carried_;
  def.isSensor = sensor;
  def.density = sensor ? 0.0f : physics_settings::kDefaultDensity;
  def.friction = physics_settings::kDefaultFriction;
  def.restitution = physics_settings::kDefaultRestitution;
  // colliderOf reads this pointer back to find the collider behind a fixture.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  // One instance serves every spec because CreateFixture copies the shape it is given.
  MadeShape made;
  for (const ShapeSpec& spec : specs_) {
    makeShape(spec, made);
    def.shape = made.shape;
    fixtures_.push_back(host_->CreateFixture(&def));
  }
  if (body_) body_->refreshMass();
  physics_->wakeAround(host_);
}

// While detached the new value is merely stored; attaching builds the fixtures from it.
void Collider::shapeChanged() {
  if (attached_) refreshShapes();
}

void Collider::refreshShapes() {
  fillShapes(currentFrame());
  // Boxes and polygons are both b2PolygonShape, so only circle or not matters. A capsule squeezed
  // until its middle vanishes drops from three specs to one and is rebuilt, which ends its
  // contacts.
  bool sameLayout = specs_.size() == fixtures_.size();
  for (size_t i = 0; sameLayout && i < specs_.size(); ++i)
    sameLayout = (fixtures_[i]->GetType() == b2Shape::e_circle) == (specs_[i].kind == ShapeSpec::Kind::Circle);
  if (!sameLayout) {
    rebuildFixtures();
    return;
  }
  // Edit in place: the contacts of these fixtures carry on.
  MadeShape made;
  for (size_t i = 0; i < specs_.size(); ++i) {
    // The fixture owns this shape, so its contents are overwritten rather than the object
    // replaced; the layout check above makes the casts below valid.
    b2Shape* shape = fixtures_[i]->GetShape();
    makeShape(specs_[i], made);
    if (specs_[i].kind == ShapeSpec::Kind::Circle)
      *static_cast<b2CircleShape*>(shape) = made.circle;
    else
      *static_cast<b2PolygonShape*>(shape) = made.polygon;
  }
  // Same pose again: refreshes the fixtures' bounds in the broad phase.
  host_->SetTransform(host_->GetPosition(), host_->GetAngle());
  // Box2D does not recompute mass when a shape is overwritten in place, so the body is asked to do
  // it.
  if (body_) body_->refreshMass();
  physics_->wakeAround(host_);
}

}  // namespace platform
