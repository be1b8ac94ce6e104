#pragma once
// The lollipop's power, the dash. Fired, it throws the whole fighter along the aim and drives the
// lollipop forward for TimeDash steps; the dash lasts until step TimeEndDash. During the dash:
//   - a body part struck: the grab spin. For 90 steps the lollipop, the hand and the arm spin; for
//     the first 60 the enemy is carried on the lollipop; the hit component hurts kGrabDamage a hit
//     and the owner takes kGrabIntake of his damage; both are given back when the spin ends;
//   - a weapon part struck: the recoil. For 40 steps the fighter is pushed back with the lollipop's
//     rotation frozen and its aim shown, then the blast leaves along the owner's current aim.
// The phases stop with the power (its duration). A power switched off in the middle of a spin or
// a recoil gives back what that phase took (damage, intake factor, the frozen rotation), so an
// early end never leaves them changed for good.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class SceneObject;
}

namespace core {
class CharHP;
class CollisionWeapon;
}  // namespace core

namespace weapons {

class LollipopCont;

class LollipopGrab : public WeaponPower {
 public:
  LollipopCont* Lollip = nullptr;            // the controller (template)
  platform::RigidBody* rbLollip = nullptr;   // the lollipop body (template)
  float TotalTime = 0.0f;
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // 0 punch, 1 aim, 2 blast (template)
  bool FirstTime = false;
  platform::AudioClipRef dashAbility, prepShot, Shot;  // (template)
  int PowerAb = 0;                           // steps since the dash began
  platform::RigidBody* bras = nullptr;       // the owner's arm and hand on the weapon's side
  platform::RigidBody* main = nullptr;
  bool Dash = false, Attack = false;
  int TimeDash = 5;                          // steps of forward drive
  int TimeEndDash = 40;                      // the step at which the dash ends
  int TimeAttack = 20;
  int RotateTime = 0;                        // spin countdown (90) or recoil lock (40)
  bool grab = false;
  platform::Ref<core::CharHP> CharData;      // the owner's health
  platform::RigidBody* parts[2] = {nullptr, nullptr};  // the owner's rb2 and AvanceCorps
  bool recul = false;
  platform::Ref<platform::SceneObject> effectPunch;
  float DashReculBras = 0.0f;                // recoil countdown
  core::CollisionWeapon* weapData = nullptr; // the lollipop's hit component (template)
  platform::Ref<core::CharHP> grabStick;     // the grabbed enemy
  platform::Ref<platform::RigidBody> blast;
  platform::Ref<platform::SceneObject> effectShot;
  float baseDam = 0.0f;                      // the hit component's damage at firing

  static constexpr float kLaunchGain = 2.0f;       // m/s added to every body per unit of aim
  static constexpr float kDriveForce = 500.0f;     // N per unit of aim on the lollipop
  static constexpr float kDashStun = 1000.0f;
  static constexpr float kDashEndSlowdown = 5.0f;
  static constexpr float kSpinForce = 50.0f;
  static constexpr int kSpinSteps = 90, kLiftAbove = 80, kCarryFrom = 30;
  static constexpr float kLiftUp = 15.0f, kLiftBack = -5.0f;
  static constexpr float kCarrySpeedSq = 400.0f, kCarryGain = 1.5f;
  static constexpr float kGrabDamage = 0.022f;
  static constexpr float kGrabIntake = 0.85f;
  static constexpr float kIntakeFloor = 0.1f;      // an intake factor at or below it is left alone
  static constexpr int kRecoilSteps = 40;
  static constexpr float kRecoilKick = -50.0f;     // velocity of both parts per unit of aim
  static constexpr float kRecoilPush = -10.0f;     // force on both parts per unit of aim
  static constexpr float kBlastImpulse = 250.0f;

  void onStep() override;
  void onDisabled() override;
  void onContactBegin(const platform::Contact& contact) override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void firstSetUp(core::PlayerDirection& owner, int team);
  void dashStep(core::PlayerDirection& owner);
  void spinStep(core::PlayerDirection& owner);
  void recoilStep(core::PlayerDirection& owner);
  void faceAway(core::PlayerDirection& owner);
  void standUp(core::PlayerDirection& owner);
  void giveBackSpin();
  void startGrab(platform::SceneObject& part);
  void startRecoil();
};

}  // namespace weapons
