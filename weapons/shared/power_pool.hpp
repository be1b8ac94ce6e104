#pragma once
// A power's pool of projectiles (the field the families call `bullets`): a fixed number of copies
// of one template, made at the first use and then only switched on and off; nothing is destroyed,
// nothing is added after the fill, so firing allocates nothing. The copies are held by handle: a
// copy that something else destroyed reads as missing and is never handed out again.
//
//   bullets.setSize(kPoolSize);                              // in the template
//   if (!bullets.filled()) bullets.fill(world(), ListPrefabEffect, numAb, &arme->object(), rb, owner, TeamAbi);
//   if (platform::RigidBody* shot = bullets.firstFree()) { ...place it, switch it on, push it... }
#include <vector>

#include "platform/runtime/ref.hpp"

namespace platform {
class RigidBody;
class SceneObject;
class World;
}  // namespace platform

namespace core {
struct ParticleConteneur;
class PlayerDirection;
}  // namespace core

namespace weapons {

class PowerPool {
 public:
  // The number of copies (set in the template, before the fill).
  void setSize(int count);
  int size() const { return static_cast<int>(slots_.size()); }
  // Whether the copies have been made (the Parts' FirstTime).
  bool filled() const { return filled_; }

  // Makes every copy from entry `variant` of `templates`, under `parent` (null: at the top of the
  // scene), links each one's EFFECT_CLASS to `link` for `owner`'s `team`, and switches it off
  // unless `keepOn`. Marks the pool filled even when the entry is missing (logged), so a template
  // fault costs one log line, not one per shot.
  void fill(platform::World& world, const core::ParticleConteneur* templates, int variant, platform::SceneObject* parent,
            platform::RigidBody* link, core::PlayerDirection* owner, int team, bool keepOn = false);

  // Copy `index`'s body (null outside the pool or once destroyed).
  platform::RigidBody* at(int index) const;
  // The first copy, in pool order, whose object is switched off; null when every copy is out.
  platform::RigidBody* firstFree() const;
  // The copy at the turn counter, then the counter moves on (modulo the size), whether or not that
  // copy is out: for powers that re-launch strictly in turn.
  platform::RigidBody* nextInTurn();
  int turn() const { return turn_; }  // the index nextInTurn hands out next

 private:
  std::vector<platform::Ref<platform::RigidBody>> slots_;
  bool filled_ = false;
  int turn_ = 0;
};

}  // namespace weapons
