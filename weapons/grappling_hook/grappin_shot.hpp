#pragma once
// The hook, on the hook object itself. Launched along the aim, it grabs the first ground, ink,
// fighter or weapon part it touches; while it holds on, the owner's hand is drawn along the rope,
// and after a hold (30 steps, 10 on a weapon part) the hook also reels itself back towards the
// hand. It is stowed when the rope's anchor comes within 2 m of it, after 60 steps without a grab,
// or at once on lava; every stowing makes the launcher ready again. From its first launch on it
// runs every step and is never switched off.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class Collider;
class LineRenderer;
class RigidBody;
class Sprite;
class Transform;
}  // namespace platform

namespace weapons {

class GrappinCont;

class GrappinShot : public WeaponPower {
 public:
  GrappinCont* grappin = nullptr;                  // the controller (template)
  platform::RigidBody* rbStaticGrappin = nullptr;  // the launcher: the resting hook's body (template)
  platform::RigidBody* rbShotGrappin = nullptr;    // the flying hook (template)
  platform::Transform* BaseGrappin = nullptr;      // the rope's anchor on the launcher (template)
  platform::LineRenderer* filDuGrappin = nullptr;  // the rope, on the hook's first child
  float speed = 0.0f;                              // pull gain; negative draws the hand to the hook (template)
  float shootForce = 0.0f;                         // launch impulse per unit of aim, N s (template)
  float Distance = 0.0f;                           // squared distance anchor to hook, m^2
  platform::Collider* colGrabStatic = nullptr;     // the resting hook (template)
  platform::Sprite* spGrabStatic = nullptr;
  platform::Collider* colGrabShoot = nullptr;      // the flying hook (template)
  platform::Sprite* spGrabShoot = nullptr;
  bool isGrab = true;                              // stowed: may be launched
  int timeGrab = -2;                               // steps before a hook that touched nothing is stowed
  int timeReturnGrab = -2;                         // steps before a holding hook reels back
  bool Contact = false;                            // holding on to something
  bool BGrabReturn = false;                        // reeling back
  int GrabCount = 0;
  int Cooldown = 0;
  platform::AudioClipRef LaunchGrab;               // (template)
  platform::AudioClipRef ImpactGrab;               // (template)
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;

  static constexpr int kMissSteps = 60;
  static constexpr int kHoldSteps = 30;
  static constexpr int kHoldOnWeaponSteps = 10;
  static constexpr float kStowWithin2 = 4.0f;      // squared anchor-to-hook distance that stows
  static constexpr float kLaunchGain = 1.2f;

  void onStep() override;
  void onLateFrame() override;
  void onContactBegin(const platform::Contact& contact) override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void readyHookShot();
  void stowHook();
  void stowAndReady();  // stowHook, and the launcher is ready in the next step
  void ropeAtHook();
  static bool grabbable(const platform::SceneObject& other);
};

}  // namespace weapons
