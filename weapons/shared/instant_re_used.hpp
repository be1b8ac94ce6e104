#pragma once
// A shared power that fires its pool's projectiles strictly in turn, re-launching the next one even
// while it is still flying (switched off and on again, so its scripts start a fresh life). The
// impulse is along the owner's dirPower (not against it) and the velocity is not cleared first, so
// a re-launched projectile keeps what it had. The projectiles are always made under `arme`.
//
// Launch of one projectile (the one at numObj):
//   1. a diagnostic line with numObj;
//   2. switched off, placed at the spawn point with no rotation;
//   3. placement by `num`: 0 moved 2 m along its own -x; 1 the spawn point's rotation, moved 2 m
//      along its own -x, then turned 180 degrees; 2 the power's own object's rotation, moved 2 m
//      along its own -x, then its rotation reset to none; any other value: nothing;
//   4. switched on, impulse SpeedBullet x aim (world);
//   5. numObj = (numObj + 1) modulo the pool size.
// An empty pool (size 0, or a missing template) launches nothing and keeps numObj.
//
// Template: set arme, rb, SpawnPoint, shot, ListPrefabEffect, bullets.setSize(n), SpeedBullet, num;
// switch the component off.
#include "weapons/shared/pooled_shot_power.hpp"

namespace weapons {

class InstantReUsed : public PooledShotPower {
 public:
  int num = 0;       // placement mode 0, 1 or 2 (template)
  int numObj = 0;    // index of the next projectile to fire
  float vol = 1.0f;  // of the firing sound

  static constexpr float kPlacementShift = 2.0f;  // metres along the projectile's own -x

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void place(platform::Transform& t) const;
};

}  // namespace weapons
