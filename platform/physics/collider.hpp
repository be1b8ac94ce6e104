#pragma once
// The base of every collider: offset, trigger flag, enable switch, and its place in Box2D.
//
// A collider's shapes live on the nearest rigid body up its object's parent chain (its own object
// first). A collider without any body gets a static body of its own at its object's pose; a
// carried trigger rides on a weightless dynamic carrier instead, so that it also notices static
// and kinematic colliders (Box2D never lets two non-dynamic bodies touch).
//
// Subclasses describe their shapes in the collider's own frame; the base maps them into the body's
// frame with the object's scale (x and y only; negative mirrors, sizes below 0.005 m are clamped)
// and edits the fixtures in place when the scale or a size changes, so contacts carry on.
// A shape follows its object's world matrix exactly while that matrix has no shear. Where it has
// one (a box turned under a stretched parent), no rigid shape can: the shape then keeps its own x
// axis's direction and takes the scale along its own axes, the lengths the matrix gives them.
#include <cstdint>
#include <vector>

#include "platform/physics/box2d_types.hpp"
#include "platform/physics/physics_settings.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  Vec2 offset() const { return offset_; }    // centre shift in the object's own frame, metres
  void setOffset(Vec2 offset);
  bool isTrigger() const { return trigger_; }  // overlaps only: trigger hooks, no push
  void setTrigger(bool trigger);
  // A trigger that must notice static ground rides on a weightless dynamic carrier placed from
  // its transform before each step.
  bool carried() const { return carried_; }
  void setCarried(bool carried);

  RigidBody* attachedBody() const { return body_; }  // the body it belongs to, or null
  bool inSimulation() const { return attached_; }    // has shapes in the physics world now
  uint64_t creationIndex() const { return creationIndex_; }  // creation order, for queries

  // Hooks.
  void onBuilt() override;  // room for its shapes: switching it on later allocates nothing
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;
  void onTransformWritten() override;
  void onLayerChanged() override;

  // Engine side: leave the physics world and join again (a body came or went).
  void reattach();
  void detach();
  void refreshBody();  // joins the nearest body again if that is no longer the one it is on
  // Contact pairs this collider takes part in now (touching or not yet ended).
  uint32_t contactPairCount() const { return pairCount_; }

  // One shape in the body's frame, made into a Box2D shape when the fixtures are made.
  struct ShapeSpec {
    enum class Kind : uint8_t { Circle, Box, Polygon } kind = Kind::Circle;
    Vec2 centre;               // circle and box
    float radius = 0.0f;       // circle
    Vec2 halfSize;             // box
    float radians = 0.0f;      // box
    int count = 0;             // polygon
    Vec2 points[physics_settings::kMaxPolygonPoints];
  };

 protected:
  // Collects the shapes of a collider in its object's own frame (before scale) and maps them into
  // the body's frame. Shapes that would be degenerate are clamped or skipped, never passed on.
  class ShapeBuilder {
   public:
    void addBox(Vec2 centre, Vec2 size, float degrees = 0.0f);
    void addCircle(Vec2 centre, float radius);
    // A capsule of full size (width, height) standing along y (vertical) or x: a box and two circles.
    void addCapsule(Vec2 centre, Vec2 size, bool vertical);
    // A convex polygon of 3 to 8 points; returns false (nothing added) when it is degenerate.
    bool addPolygon(const Vec2* points, int count);

   private:
    friend class Collider;
    Vec2 toBody(Vec2 scaledLocal) const;
    std::vector<ShapeSpec>* out_ = nullptr;
    Vec2 scale_{1.0f, 1.0f};
    Vec2 framePosition_;       // the collider's object in the body's frame
    float frameCos_ = 1.0f, frameSin_ = 0.0f;
    float frameRadians_ = 0.0f;
  };
  virtual void buildShapes(ShapeBuilder& out) const = 0;
  // A size, radius, point list or the offset changed: edit the shapes in place.
  void shapeChanged();

 private:
  friend class ContactTracker;
  friend class PhysicsWorld;
  struct Frame {
    Vec2 position;
    float degrees = 0.0f;
    Vec2 scale;
    bool operator==(const Frame&) const = default;
  };
  Frame currentFrame() const;
  void attach();
  void rebuildFixtures();
  void destroyFixtures();
  void fillShapes(const Frame& frame);
  void refreshShapes();
  RigidBody* nearestBody() const;

  PhysicsWorld* physics_ = nullptr;
  RigidBody* body_ = nullptr;   // logical body (null: none)
  b2Body* host_ = nullptr;      // the Box2D body carrying the fixtures
  bool ownsHost_ = false;       // host_ is a static body or carrier of this collider's own
  bool attached_ = false;
  bool trigger_ = false;
  bool carried_ = false;
  Vec2 offset_;
  uint64_t creationIndex_ = 0;
  Frame frame_;
  std::vector<b2Fixture*> fixtures_;
  std::vector<ShapeSpec> specs_;  // scratch, kept to avoid allocations
  // Its contact pairs, linked through the pairs themselves (no list of its own to grow).
  uint32_t firstPair_ = 0xFFFFFFFFu, lastPair_ = 0xFFFFFFFFu, pairCount_ = 0;
};

}  // namespace platform
