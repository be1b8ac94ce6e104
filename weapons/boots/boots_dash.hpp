#pragma once
// The boots' limp dash: the owner goes limp (the controller's setAttack off), both boots light
// their jets and, while more than 140 steps are left, are driven along the aim captured at firing
// while the head is pulled half as hard the other way. Each boot's first solid contact during the
// dash sets off the one shared blast at that boot (unless it is still showing) and gives the owner
// his footing back. A dash whose boots touch nothing gives it back when it ends.
#include <array>

#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class BootsCont;

class BootsDash : public WeaponPower {
 public:
  static constexpr int kPushAbove = 140;  // the dash pushes while time > 140
  static constexpr platform::Vec2 kJetLocalPosition{0.0f, 0.305f};

  BootsCont* Boots = nullptr;                     // the controller (template)
  float TotalTime = 0.0f;
  platform::AudioClipRef dash;                    // played at firing (template)
  platform::AudioClipRef explose;                 // played by the blast (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // entry v the jet, v + 1 the blast (template)
  std::array<platform::Ref<platform::SceneObject>, 2> PropulsePunch;  // the jets, made at the first dash
  platform::Ref<platform::SceneObject> ExplosionBoots;                // the shared blast
  std::array<platform::Ref<platform::RigidBody>, 2> RbPropulsePunch;  // the jets' bodies (may be none)
  bool FirstTime = false;
  float speedDash = 0.0f;                         // force per unit of aim, N (template)
  bool GoOn1 = false;                             // boot 1's blast is armed
  bool GoOn2 = false;                             // boot 2's blast is armed

  void onStep() override;
  // A solid contact of boot 1 (`first`) or boot 2 while the dash is armed.
  void bootStruck(bool first, platform::SceneObject& boot);

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
