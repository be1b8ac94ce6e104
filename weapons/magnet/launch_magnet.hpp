#pragma once
// The magnet's throw: the magnet leaves the hinge along the aim on the powered layer (it meets
// walls); the first thing it touches holds it (rotation frozen, drag 50) and opens its field
// there. It comes back to the hand once the duration is over and no field is showing: a magnet
// that touched nothing returns at the end of its duration, a stuck one when its field has ended.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class SceneObject;
}

namespace core {
class teleportable;
}

namespace weapons {

class magnetCont;

class LaunchMagnet : public WeaponPower {
 public:
  magnetCont* magn = nullptr;              // the controller (template)
  platform::RigidBody* rbMagn = nullptr;   // the magnet body (template)
  core::teleportable* telep = nullptr;     // on while thrown (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef launch;           // (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the field, by variant (template)
  platform::Ref<platform::SceneObject> Flow;  // the field, a child of the magnet
  bool FirstTime = false;
  float LaunchSpeed = 0.0f;                // impulse per unit of aim, N s (template)
  bool Contact = false;                    // stuck
  float dist = 0.0f;                       // squared distance from the limb, each step

  static constexpr float kStuckDrag = 50.0f;

  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;

  bool thrown() const;  // the hinge is off

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void comeBack();
};

}  // namespace weapons
