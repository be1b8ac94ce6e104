#pragma once
// A shared power that shoots the first projectile of its pool that is not in flight. The aim is
// the stick (against the owner's dirPower, a slingshot: a longer pull shoots faster) or, with
// DirArme, the spawn point's own orientation. An optional recoil moves `rb` back along the aim.
// A firing while every projectile is out launches nothing, but the sound and the recoil happen.
//
// Launch of one projectile:
//   1. the first switched-off copy of the pool (none: skip to the recoil);
//   2. placed at the spawn point;
//   3. rotation: DirArme: the spawn point's rotation + defaultRot; else atan2(aim) + defaultRot (degrees);
//   4. moved by defaultpos in its own axes, velocity cleared, switched on;
//   5. impulse: DirArme: SpeedBullet x (xRatioRel, yRatioRel) in its own axes; else -SpeedBullet x aim (world);
//   6. recoil (when Recoil): rb moved to its position + aim x recoilForce x step length.
//
// Template: set arme, rb, SpawnPoint, shot, ListPrefabEffect, bullets.setSize(n), SpeedBullet and
// whichever of the options below the weapon uses; switch the component off.
#include "platform/runtime/math.hpp"
#include "weapons/shared/pooled_shot_power.hpp"

namespace weapons {

class InstanteProjectil : public PooledShotPower {
 public:
  float volume = 1.0f;        // of the firing sound
  float recoilForce = 0.0f;   // recoil gain: metres per second of aim
  bool Recoil = false;        // recoil switch
  float defaultRot = 90.0f;   // extra turn of the projectile about the screen axis, degrees
  platform::Vec2 defaultpos{};  // offset of the start point in the projectile's own axes, metres
  bool DirArme = false;       // aim by the spawn point's orientation instead of the stick
  float xRatioRel = 0.0f;     // launch direction in the projectile's own axes, with DirArme
  float yRatioRel = 0.0f;
  bool parentWeap = true;     // make the projectiles under arme; false: at the top of the scene

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;

 private:
  void launch(platform::RigidBody& projectile);
};

}  // namespace weapons
