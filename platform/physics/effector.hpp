#pragma once
// The base of the effectors: each physics step, a continuous force at the centre of each body whose
// collider overlaps one of the triggers on the effector's object, once per collider, for colliders
// on the layers of the mask. Overlaps are those of the previous step.
#include <cstdint>

#include "platform/physics/physics_settings.hpp"
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {

class PhysicsWorld;

class Effector : public Component {
 public:
  uint32_t colliderMask() const { return colliderMask_; }  // one bit per layer
  void setColliderMask(uint32_t mask) { colliderMask_ = mask; }
  float forceMagnitude() const { return forceMagnitude_; }  // newtons
  void setForceMagnitude(float newtons) { forceMagnitude_ = newtons; }

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;

  // Engine side: called by the physics world before each solver step.
  void applyForces();

 protected:
  // The force on a body whose centre of mass is at `centre`.
  virtual Vec2 forceAt(Vec2 centre) const = 0;

 private:
  PhysicsWorld* physics_ = nullptr;
  uint32_t colliderMask_ = physics_settings::kAllLayers;
  float forceMagnitude_ = 0.0f;
};

}  // namespace platform
