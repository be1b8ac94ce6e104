#pragma once
// The crossbow's controller: a two-handed crossbow on a fixed joint to one hand, the other hand
// supporting it. A stick held out draws the string step by step (CoolDownShoot); once the draw
// reaches SHOT_TIME the auto-fire (RepeatShots) runs and looses a bolt whenever the draw is at
// least 50. A sight turned along the aim fades in with the draw. Its two powers, one drawn at random
// whenever the cooldown runs out, are rapid multishots (reduce 0.3, recoil x5, balance off) with
// their own bolts; after the first power the ordinary recoil stays at 1.5.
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

class CrossBowShot;

class CrossBowCont : public WeaponCont {
 public:
  platform::FixedJoint* fj = nullptr;          // the rigid joint to the limb (template)
  CrossBowShot* RepeatShots = nullptr;         // the auto-fire (template)
  CrossBowShot* abilities[2] = {nullptr, nullptr};  // the two powers (template)
  platform::Sprite* spIndic = nullptr;         // ready colour of the drawn power; dark grey cooling (template)
  platform::LineRenderer* ArcFil = nullptr;    // the string, three points (template)
  float posspIndic = 0.0f;                     // spIndic's local x at equip time
  platform::SceneObject* AttachFil[4] = {};    // the string's ends, its middle at rest and at full draw (template)
  int TimeRepeatShoot = 0;                     // not used
  int NumShoot = 0;                            // auto-fire activations
  int CoolDownShoot = 0;                       // the draw, steps
  bool multishot = false;                      // a power is running
  float reduce = 1.0f;                         // divisor of the draw
  float knockback = 1.0f;                      // recoil factor
  float dash = 0.0f;                           // owner lift per unit of aim, m/s (template)
  platform::Ref<platform::RigidBody> Bras;          // the supporting hand
  platform::Ref<platform::RigidBody> BrasCorrection;  // the holding hand
  platform::Ref<platform::RigidBody> AvantBras;     // the supporting arm
  platform::Ref<platform::RigidBody> AvantBras2;    // the holding arm
  platform::SceneObject* viseurPoint = nullptr;  // the sight, turned along the aim (template)
  int SHOT_TIME = 0;                           // draw at which auto-fire starts, steps (template)
  platform::Sprite* viseur = nullptr;          // the sight's sprite (template)
  int angleRot = 0;                            // degrees taken off the aim angle for the sight (template)

  static constexpr float kBoltDraw = 50.0f;          // draw level at which a bolt leaves
  static constexpr float kRapidReduce = 0.3f;
  static constexpr float kRapidKnockback = 5.0f;
  static constexpr float kAfterPowerKnockback = 1.5f;
  static constexpr platform::Color kCooldownTint{0.2f, 0.2f, 0.2f, 1.0f};
  static constexpr float kWristLimit = 1.0f;         // degrees either way on the holding hand's hinge
  static constexpr float kStringDepth = -2.0f;

  CrossBowCont() {
    claim = LimbClaim::BothHands;
    cooldownTint = kCooldownTint;
  }

  // The draw level the auto-fire and the bolts test: the draw over the divisor, single precision.
  float drawLevel() const { return static_cast<float>(CoolDownShoot) / reduce; }
  // How far the string is drawn: the draw over SHOT_TIME. A shot time of 0 or less counts as
  // always fully drawn (1), never as a division by zero.
  float drawFraction() const;

  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;
  void activePower(int power, int team) override;
  void onStep() override;
  void onLateFrame() override;

  // The string's points for the current draw, and the sight at `at`.
  void drawString(platform::Vec2 at);

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  platform::Sprite* indicator() const override { return spIndic; }
  void onReady() override;  // draws the next power at random

 private:
  void drawNextPower();
  void showDraw();
};

}  // namespace weapons
