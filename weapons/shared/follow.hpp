#pragma once
// A returning projectile. Each step it is pulled towards the body its Effect is linked to with a
// gain that grows by kGainGrowth, so it overshoots and swings back; it ends itself once it is
// within kArrivalDistance of that body, but never in its first kMinLifeSteps + 1 steps. From its
// 32nd step it damages (area damage `ca`) and pushes (area effector `ae`) what it passes.
//
// The target is taken in the first step of the first life and kept for every later life, so a
// pooled copy whose Effect is linked to another body still returns to the first one.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AreaEffector;
class CircleCollider;
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {
class ColisionAera;
class Effect;
}  // namespace core

namespace weapons {

class Follow : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Cible;  // the target: the object of the Effect's rbLink
  float xpos = 0.0f;                           // not read
  float ypos = 0.0f;                           // not read
  platform::Vec2 dist{};                       // target position minus own position, this step
  float angleRot = 0.0f;                       // not read
  platform::RigidBody* rb = nullptr;           // own body (template)
  core::Effect* eff = nullptr;                 // the sibling link, found when created
  core::ColisionAera* ca = nullptr;            // own area damage (template)
  bool firstTime = false;                      // Cible has been taken
  platform::AreaEffector* ae = nullptr;        // own push field (template)
  float speedReturn = 1.0f;                    // homing gain
  platform::CircleCollider* cc = nullptr;      // own trigger circle (template)
  int time = 0;                                // physics steps since enabled

  static constexpr float kStartGain = 1.0f;
  static constexpr float kGainGrowth = 0.3f;         // per step
  static constexpr float kMaxSqrSpeed = 1000.0f;     // (m/s)^2; above it the speed is damped
  static constexpr float kSpeedDamping = 1.05f;      // velocity divisor while too fast
  static constexpr float kArrivalSqrDistance = 9.0f; // within 3 m the projectile has arrived
  static constexpr int kMinLifeSteps = 10;           // no arrival while time is at or below this
  static constexpr int kArmedAfterSteps = 30;        // damage and push from the step after this
  static constexpr float kArmedDamage = 0.065f;
  static constexpr float kArmedPush = 650.0f;        // newtons

  void onCreated() override;
  void onEnabled() override;
  void onStep() override;
};

}  // namespace weapons
