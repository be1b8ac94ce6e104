#pragma once
// Three scripted motions, chosen by `Type`:
//   0 bobbing: the speed along its own up axis swings between -MAXNUM and MAXNUM by `acc` a step;
//   1 orbiting the owner: it keeps the owner's body velocity, turns MAXNUM degrees a step and
//     moves `num` x step length along its own x axis, `num` growing by `acc` up to +-kOrbitSpeedMax;
//   2 falling block: it moves along its own up axis at a speed that drops by `acc` a step, and on
//     touching a fighter's body part it stuns that fighter for |num| / 11 s (1.5 to 5 s), shows its
//     impact effect `expl` and switches itself off.
// Other values of Type do nothing. The motions write the transform outright, which keeps the
// body's own velocity, so an orbit carried by the owner's velocity follows the owner.
#include "platform/runtime/component.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {
class Effect;
}

namespace weapons {

class moveObj : public platform::Component {
 public:
  float num = 0.0f;                            // current speed, units per second
  float acc = 0.0f;                            // change of speed per step
  float MAXNUM = 0.0f;                         // speed bound; kind 1: also the turn per step, degrees
  bool mode = false;                           // kind 0: the speed is rising
  int Type = 0;                                // the kind 0, 1 or 2 (template)
  platform::SceneObject* expl = nullptr;       // kind 2: the impact effect (template)
  bool player2 = false;                        // kind 0: start the other way
  platform::Ref<platform::RigidBody> rbCentre; // kind 1: the body followed, the owner's by default
  platform::RigidBody* rb = nullptr;           // own body (template)
  core::Effect* eff = nullptr;                 // the sibling link, found when created

  static constexpr int kBobbing = 0;
  static constexpr int kOrbit = 1;
  static constexpr int kFallingBlock = 2;
  static constexpr float kOrbitSpeedMax = 40.0f;   // |num| bound of the orbit
  static constexpr float kStunSpeedDivisor = 11.0f;  // units of speed per second of stun
  static constexpr float kStunMin = 1.5f;          // seconds
  static constexpr float kStunMax = 5.0f;          // seconds

  void onCreated() override;
  void onEnabled() override;
  void onStep() override;
  void onTriggerBegin(platform::Collider& other) override;

 private:
  bool turnedOver() const;  // its rotation, taken in 0 to 360 degrees, is above 180
};

}  // namespace weapons
