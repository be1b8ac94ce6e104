#pragma once
// The common part of every power that shoots projectiles from a pool: the fields they share and
// the start of a firing (store the owner, the duration, the aim, the variant and the team, switch
// on, play the shot, and at the first firing make the pool). Derived powers write the launch.
//
// The pool (`bullets`) is made once, from the first firing's variant, and never rebuilt: later
// firings with another variant reuse it. Its size is set in the template (bullets.setSize); a pool
// of size 0, or one whose template entry is missing, fires nothing and never crashes.
//
//   class MyShot : public PooledShotPower {
//     void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override {
//       startShot(duration, owner, variant, team, shot, volume);
//       makePool(numAb, arme);
//       if (platform::RigidBody* b = bullets.firstFree()) { ...place, switch on, push... }
//     }
//   };
#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/power_pool.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
class Transform;
}  // namespace platform

namespace weapons {

class PooledShotPower : public WeaponPower {
 public:
  platform::SceneObject* arme = nullptr;      // the weapon object the projectiles are made under (template)
  platform::RigidBody* rb = nullptr;          // linked body of each projectile's Effect; moved by recoil (template)
  platform::Transform* SpawnPoint = nullptr;  // where projectiles start (template; null: the power's own object)
  platform::AudioClipRef shot;                // the firing sound of the shared powers (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // projectile templates by variant (template)
  PowerPool bullets;                          // the pool; its size is set in the template
  bool FirstTime = false;                     // set once the pool has been made
  int numAb = 0;                              // variant of the last firing
  int TeamAbi = 0;                            // the owner's team
  float SpeedBullet = 0.0f;                   // launch impulse per unit of aim, newton-seconds

  // Each step while on: counts the duration down and switches off at 0 or less. Projectiles in
  // flight are left alone.
  void onStep() override { countDown(); }

 protected:
  // The common start of a firing: startPower, numAb and TeamAbi, and `sound` at `volume` (an empty
  // clip plays nothing).
  void startShot(int duration, core::PlayerDirection* owner, int variant, int team,
                 const platform::AudioClipRef& sound, float volume);
  // At the first firing only: the pool from entry `entry` of ListPrefabEffect, made under `parent`
  // (null: at the top of the scene) and linked to `rb` for the owner's team, its copies switched
  // off unless `keepOn`. True when it made the pool now.
  bool makePool(int entry, platform::SceneObject* parent, bool keepOn = false);
  // Where projectiles start: SpawnPoint, else the power's own object.
  platform::Transform& spawn() const;
  // Moves rb to its position + aim x gain x step length in the next step (a move, not a force).
  void recoilAlong(platform::Vec2 aim, float gain);
};

}  // namespace weapons
