#pragma once
// The sniper's power: one bullet from the pool, against the captured aim. The first firing makes
// the pool under `arme`, links every bullet to `rb` for the owner's team and tells each bullet's
// BullSn which rifle to report to. A firing with every bullet out launches nothing (and pushes
// nothing) but still sounds and still makes the Recoil move.
//
// Launch, when a bullet is free:
//   1. placed at the spawn point turned along its flight, moved by defaultpos in its own axes, at
//      rest, switched on;
//   2. impulse -PowerHit x SpeedBullet on the bullet;
//   3. impulse -70 x PowerHit on the owner's AvanceCorps (along the bullet);
//   4. rb asked to move to its position - PowerHit x SpeedBullet x step length;
// then, with Recoil, rb asked instead to move to its position + PowerHit x recoilForce x step length.
#include "platform/runtime/math.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/pooled_shot_power.hpp"

namespace weapons {

class SniperCont;

class ShootSniper : public PooledShotPower {
 public:
  SniperCont* sniper = nullptr;  // the rifle the bullets report their hits to (template)
  float recoilForce = 0.0f;      // with Recoil: metres per second per unit of aim
  bool Recoil = false;
  platform::Vec2 defaultpos{};   // start offset in the bullet's own axes, metres

  static constexpr float kBodyKick = 70.0f;  // impulse on the owner's AvanceCorps per unit of aim, N s

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
