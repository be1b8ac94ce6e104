#pragma once
// The bazooka's power: launches the next projectile of its pool, strictly in turn (one still in
// flight is taken back to the spawn point and relaunched without being stopped), against the aim,
// shows the muzzle blast, moves the bazooka back along the aim and kicks its owner.
//
// activated (duration D, owner, variant, team):
//   1. the common start (owner, time = maxTime = D, PowerHit = dirPower, on, variant, team, sound);
//   2. first time only: the blast (PartEclat item 1) under `arme` at kBlastAt, turned as this
//      component, switched off; then the pool from PartEclat[variant], each linked and off;
//   3. the blast on;
//   4. bullets[bananeNum]: off, at the spawn point with no rotation, moved by defaultpos in its own
//      axes, on, impulse -PowerHit x SpeedBullet (world);
//   5. kick mode: PowerRecul = kRocketJump when PowerHit.y < kSteepDown (strictly), else kPush;
//   6. recoil: rb moved to its position + PowerHit x Recoil x step length, its rotation frozen;
//   7. bananeNum = (bananeNum + 1) modulo the pool size.
//
// Each step while on (t = time after its decrement, M = maxTime):
//   1. time -1; at 0 or less switched off (the rest of the step still runs);
//   2. while t > M - 10 the bazooka's rotation is free again;
//   3. kPush: while t > M - 5 (4 steps), impulse -20 x PowerHit on the owner's AvanceCorps;
//      kRocketJump: while t > M - 10 (9 steps), when AvanceCorps rises slower than 15 m/s,
//      impulse (0, (15 - its vertical speed) x 8) on it.
#include "platform/runtime/ref.hpp"
#include "weapons/shared/pooled_shot_power.hpp"

namespace weapons {

class BazookaBanana : public PooledShotPower {
 public:
  int maxTime = 0;                             // the duration of the last activation, steps
  platform::Ref<platform::SceneObject> Flow;   // the muzzle blast, made at the first activation
  platform::Vec2 defaultpos{};                 // start offset in the projectile's own axes (template)
  int PowerRecul = 0;                          // kick mode of the last activation: kPush or kRocketJump
  float Recoil = 0.0f;                         // the bazooka's move back along the aim, m/s per unit (template)
  int bananeNum = 0;                           // the next projectile of the pool

  static constexpr int kPush = 20;
  static constexpr int kRocketJump = 35;
  static constexpr float kSteepDown = -0.7f;   // an aim below this is a rocket jump
  static constexpr platform::Vec2 kBlastAt{0.05f, -1.75f};
  static constexpr int kPushSteps = 5;         // the push runs while t > M - 5
  static constexpr int kJumpSteps = 10;        // the jump and the rotation release while t > M - 10
  static constexpr float kJumpSpeed = 15.0f;   // m/s
  static constexpr float kJumpGain = 8.0f;

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
