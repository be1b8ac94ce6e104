#pragma once
// The staff's power: for 69 steps the staff grows along its length (0.01996008 of its scale a
// step) and slides through hand 1, hitting harder with every step; a touch on a fighter or a weapon
// pauses the growth for 0.15 s, and a touch on ground pauses it for that step while vaulting the
// owner (its torso, pelvis and head moved by pushForce along the way from the touch to the staff;
// a negative pushForce lifts the owner away from the ground). From step 70 the staff shrinks back,
// and in step 80 the power ends whatever its duration: length scale 1, joint anchor at the grip,
// rotation free, weapon layer, and the hit values saved when the staff was made.
#include <array>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class HingeJoint;
class RigidBody;
}  // namespace platform

namespace weapons {

class StaffCont;

class StaffAbility : public WeaponPower {
 public:
  static constexpr int kGrowSteps = 69;        // growth in steps 1 to 69
  static constexpr int kEndStep = 80;          // the power ends in this step
  static constexpr float kGrowth = 0.01996008f;  // length scale per growth step
  static constexpr float kAnchorDivisor = 700.0f;
  static constexpr float kDamageStep = 0.0003f;
  static constexpr float kChocStep = 0.3f;      // weapon, member and small-member gains per step
  static constexpr float kChocHeadStep = 0.5f;
  static constexpr float kHitPause = 0.15f;     // seconds of paused growth after a hit
  static constexpr float kSoundPause = 0.2f;    // seconds between ground sounds
  static constexpr float kContactVolume = 0.2f;

  StaffCont* staff = nullptr;                  // the controller (template)
  platform::RigidBody* rbStaff = nullptr;      // the staff body (template)
  float TotalTime = 0.0f;                      // the duration at firing, steps
  platform::AudioClipRef PowerAbility;         // played at firing (template)
  std::vector<platform::AudioClipRef> Contact; // ground-contact sounds, one drawn at random (template)
  bool FirstTime = false;
  bool abilityElarg = false;                   // growing or shrinking
  float elarge = 0.0f;                         // the current anchor step
  float defautSize = 1.0f;                     // the length scale at firing
  platform::HingeJoint* jointMain1 = nullptr;  // the hand-1 joint, its anchor slides while growing
  float pushForce = 0.0f;                      // vault move per step, m/s (template)
  bool impact = false;                         // a fighter or weapon touches: growth paused
  bool impactsol = false;                      // ground touched this step
  std::array<float, 5> weap{};                 // the hit values when made: damage, member, small, head, weapon
  float expens = 0.1f;                         // growth of elarge per step
  bool setIMpact = false;                      // the end of the pause is scheduled
  bool soundReady = true;                      // a ground sound may play

  void onCreated() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override { touch(contact); }
  void onContactStay(const platform::Contact& contact) override { touch(contact); }

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void touch(const platform::Contact& contact);
  void grow();
  void finish();
};

}  // namespace weapons
