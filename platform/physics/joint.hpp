#pragma once
// The base of the joints: the own body (nearest rigid body up the object's chain), the connected
// body (null: a fixed point of the world), the two anchors and the enable switch.
//
// Box2D joints can neither be switched off, nor have their anchors moved, nor be reconnected: all
// three recreate the Box2D joint, keeping the reference angle taken when it was first made, so
// limits and angles mean the same before and after. The anchor is in the own object's frame and
// follows its scale; moving it keeps the connected anchor where it is. The connected anchor is in
// the connected object's frame and follows that object's scale likewise.
//
// A reconnect takes the automatic connected anchor afresh, and until the next physics step so does
// moving the anchor: a joint added at run time and then given a connected body and an anchor joins
// the same points in either order of the two calls.
//
// When the connected body is destroyed, Box2D's joint goes with it, and the connected anchor
// becomes the world point where it was at that moment: the next time the joint is made (switched
// off and on, an anchor moved) it joins the world there.
#include <cstdint>

#include "platform/physics/box2d_types.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {

class PhysicsWorld;
class RigidBody;

class Joint : public Component {
 public:
  RigidBody* connectedBody() const { return connected_.get(); }
  void setConnectedBody(RigidBody* body);   // reconnects (null: a point of the world)
  Vec2 anchor() const { return anchor_; }   // own object's frame, metres before scale
  void setAnchor(Vec2 anchor);              // at run time too; the connected anchor is held
  // In the connected object's frame, or a world point without connected body.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void setConnectedAnchor(Vec2 anchor);
  // When on, the connected anchor is taken where the anchor is when the joint is first made (and
  // on a reconnect), so the joint holds the pose it starts in.
  bool autoConnectedAnchor() const { return autoConnectedAnchor_; }
  void setAutoConnectedAnchor(bool on) { autoConnectedAnchor_ = on; }
  bool enableCollision() const { return enableCollision_; }  // the two bodies touch each other
  void setEnableCollision(bool on);

  RigidBody* body() const;                  // the own body, or null
  bool inSimulation() const { return joint_ != nullptr; }

  // Hooks.
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;
  void onTransformWritten() override;

  // Engine side: Box2D destroyed the joint with one of its bodies; the connected body's transform
  // was written; the connected body is being destroyed.
  void jointGone() { joint_ = nullptr; }
  void connectedTransformWritten();
  void connectedBodyGone(RigidBody& body);

 protected:
  // What a subclass needs to make its Box2D joint: body A is the connected one, B the own one.
  struct Frames {
    b2Body* connected = nullptr;
    b2Body* own = nullptr;
    Vec2 connectedAnchor;   // in the connected body's frame
    Vec2 ownAnchor;         // in the own body's frame
    Vec2 connectedWorld, ownWorld;  // the anchors in the world
  };
  virtual b2Joint* createJoint(b2World& world, const Frames& frames) = 0;
  void fillDef(b2JointDef& def, const Frames& frames);
  void rebuild();  // destroy and make again, keeping the reference angle
  float referenceRadians() const { return referenceRadians_; }
  // Own rotation minus connected rotation minus the reference, radians (also without a joint).
  float relativeAngle() const;

  b2Joint* joint_ = nullptr;

 private:
  void create();
  void destroyJoint();
  Vec2 ownAnchorInBody(const RigidBody& own) const;
  void connectTo(RigidBody* body);

  PhysicsWorld* physics_ = nullptr;
  Ref<RigidBody> connected_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConnectedAnchor_ = true;
  bool connectedAnchorTaken_ = false;
  bool enableCollision_ = false;
  bool referenceTaken_ = false;
  float referenceRadians_ = 0.0f;
  Vec2 builtOwnAnchor_;  // the own anchor the current joint was made with
  Vec2 builtConnectedAnchor_;
  uint64_t reconnectedAtStep_ = 0;  // physics step count at the last reconnect
  bool reconnected_ = false;
};

}  // namespace platform
