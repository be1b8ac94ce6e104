#pragma once
// The spear's thrust: the hinge anchor slides forward along the shaft and back again, so the
// point pokes out of the hand again and again until step kPokeSteps; the spear and the holding
// arm keep their rotation frozen meanwhile, and the fighter's body stands still at each turn.
// Variant 1 is the weak thrust (to kWeakReach, pushing the spear all along), 0 the strong one (to
// kStrongReach). Whenever the power ends, the anchor and the rotations are back as they were.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
}

namespace weapons {

class SpearCont;

class SpearAttack : public WeaponPower {
 public:
  SpearCont* spear = nullptr;                  // the controller whose hj anchor slides (template)
  platform::RigidBody* rbSpear = nullptr;      // the spear's body, pushed along the aim (template)
  float TotalTime = 0.0f;                      // the duration T
  platform::AudioClipRef attack;               // one poke (template)
  bool FirstTime = false;                      // set once bras is chosen
  float speedDash = 0.0f;                      // push gain (template)
  bool avant = false;                          // this poke's sound has played
  bool AbilityMelee = false;                   // the strong thrust is running
  bool AvantArriere = false;                   // the anchor is going back
  float NewAnchorSpeed = 0.08f;                // anchor step forward, per step
  float NewAnchorSpeedReturn = 0.08f;          // anchor step back (divided by 1.5), per step
  platform::Vec2 DefaultHinge{};               // the anchor before the thrust
  platform::Ref<platform::RigidBody> bras;     // the arm of the holding hand

  static constexpr float kWeakReach = 3.8f;    // anchor y at which a weak poke turns back
  static constexpr float kStrongReach = 9.89f;
  static constexpr float kBackAt = -0.32f;     // anchor y at which a poke starts again
  static constexpr float kWeakStep = 0.4f;
  static constexpr float kStrongStep = 0.8f;
  static constexpr int kPushSteps = 4;         // steps of the opening push
  static constexpr int kFreezeStep = 5;        // rotations frozen from here
  static constexpr int kHalveStep = 7;         // the weak thrust halves the body's speed here
  static constexpr int kPokeSteps = 70;        // anchor restored and rotations freed here

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
  void onDisabled() override;

 private:
  void stopBody();
  void setAnchorY(float y);
  float anchorY() const;
  void restore();
  bool restored_ = true;  // the anchor and the rotations are back where they were
};

}  // namespace weapons
