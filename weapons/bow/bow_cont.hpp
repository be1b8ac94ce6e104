#pragma once
// The bow's controller: a two-handed bow held on one hand by a fixed joint and drawn by the other.
// While the stick is held off-centre it runs draw cycles by itself: a draw counter rises, and once
// the draw level r = CoolDownShoot / reduce reaches kDrawTop a run of its one power component
// (BowShot) starts, which pulls the arms into the draw and looses an arrow at the top. The power
// (a release, as for every weapon) turns the same component into rapid fire: the archer stands
// still on switched-off feet, legs and balance, arrows leave every 16 counts (reduce 0.3, whether or
// not the stick is held) with five-fold arm forces.
//
// The draw level is a single-precision division on purpose: 15 / 0.3f falls just short of 50, so
// the rapid-fire arrow is due at count 16.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace platform {
class FixedJoint;
class LineRenderer;
class SceneObject;
class Sprite;
}  // namespace platform

namespace weapons {

class BowShot;

class BowCont : public WeaponCont {
 public:
  platform::FixedJoint* fj = nullptr;         // holds the bow on the hand given to InitWeapon (template)
  BowShot* FastShots = nullptr;               // the one power component: draws and rapid fire (template)
  platform::Sprite* spIndic = nullptr;        // power indicator: cooldown tint and ready colour (template)
  platform::LineRenderer* ArcFil = nullptr;   // the string, three points (template)
  float posspIndic = 0.0f;                    // spIndic's local x at equip time
  platform::SceneObject* AttachFil1 = nullptr;  // the string's two ends on the bow (template)
  platform::SceneObject* AttachFil2 = nullptr;
  int TimeRepeatShoot = 0;                    // not read
  int NumShoot = 0;                           // draw runs started
  int CoolDownShoot = 0;                      // the draw counter, physics steps
  bool multishot = false;                     // rapid fire, on while the power runs
  float reduce = 1.0f;                        // draw-speed divisor
  float knockback = 1.0f;                     // gain of the arm forces
  float dash = 0.0f;                          // strength of the archer's lift moves, m/s (template)
  platform::Ref<platform::RigidBody> Bras;         // the drawing hand
  platform::Ref<platform::RigidBody> BrasCorrection;  // the holding hand
  platform::Ref<platform::RigidBody> AvantBras;    // the arm on the drawing side
  platform::Ref<platform::RigidBody> AvantBras2;   // the arm on the holding side

  static constexpr float kDrawTop = 50.0f;       // draw level at which an arrow is due
  static constexpr float kRapidReduce = 0.3f;    // reduce during the power
  static constexpr float kRapidKnockback = 5.0f;  // knockback during the power
  static constexpr float kAfterRunKnockback = 1.5f;  // knockback once any run has ended
  static constexpr platform::Color kCooldownTint{0.2f, 0.2f, 0.2f, 1.0f};
  static constexpr float kWristLimit = 1.0f;     // degrees either way on the holding hand's hinge

  BowCont() {
    claim = LimbClaim::BothHands;
    cooldownTint = kCooldownTint;
  }

  // The draw level: the counter over the divisor, in single precision.
  float drawLevel() const { return static_cast<float>(CoolDownShoot) / reduce; }

  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;
  void activePower(int power, int team) override;
  // Switches every foot, and each balance component with its leg, of the owner on or off.
  void setAttack(bool on);

  void onStep() override;
  void onLateFrame() override;

  // The string's points: 0 at AttachFil1, 2 at AttachFil2, 1 at AttachFil1 or at the drawing hand.
  void drawString(bool drawn);

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  platform::Sprite* indicator() const override { return spIndic; }
};

}  // namespace weapons
