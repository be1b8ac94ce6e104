#pragma once
// A teleport shot: 34 physics steps after it is switched on it moves its owner's whole body to
// where it has flown, then ends in a burst. Timeline, counting the steps of a life:
//   step 1   (first life only) takes the owner's main body and root from the sibling Effect;
//   step 33  the owner's colliders switch off (intangible);
//   step 34  every body of the owner moves to the shot + (shot - main body) / 10;
//   step 35  the colliders come back, every body gets (xVeloce, yVeloce) / 1.1, the shot switches
//            off and the burst `exp` (detached when created) shows magenta at the main body.
// Objects under the owner that carry DestroyInTime (timed pieces: the energy shield, bullets) are
// neither moved nor switched. A shot switched off early gives the owner back the colliders it took.
#include <vector>

#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class Collider;
class ParticleSystem;
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {
class Effect;
}

namespace weapons {

class teleport : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> Corps;           // the owner's main body's object
  platform::Ref<platform::SceneObject> PointToChange;   // the owner's root
  platform::Vec3 DistanceToTeleport{};                  // shot minus main body at the jump, metres
  float xVeloce = 0.0f;                                 // exit velocity before / 1.1 (template)
  float yVeloce = 0.0f;
  int time = 0;                                         // steps since switched on
  platform::Ref<platform::ParticleSystem> exp;          // the arrival burst (template; detached when created)
  core::Effect* data = nullptr;                         // the sibling link, found when created
  bool FirstTime = false;                               // Corps and PointToChange taken

  static constexpr int kIntangibleStep = 33;
  static constexpr int kJumpStep = 34;
  static constexpr int kEndStep = 35;
  static constexpr float kBeyond = 10.0f;     // the landing lies a tenth of the distance beyond the shot
  static constexpr float kExitDamping = 1.1f;
  static constexpr int kKeptCapacity = 128;   // colliders remembered without growing

  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;
  void onStep() override;

 private:
  void gather(platform::SceneObject& o);  // the owner's bodies and colliders, DestroyInTime left out
  void giveCollidersBack();

  std::vector<platform::RigidBody*> bodies_;
  std::vector<platform::Collider*> colliders_;
  std::vector<platform::Ref<platform::Collider>> switchedOff_;
};

}  // namespace weapons
