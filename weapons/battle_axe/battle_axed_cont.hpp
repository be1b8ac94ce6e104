#pragma once
// The battle axe's controller: a two-body axe (head and handle) on a hinge, pushed by the stick,
// mirrored to the side the stick points to, with three powers drawn at random (0 the dash strike,
// 1 the throw that homes back, 2 the gust). The blade shows the ready power's colour; after a gust
// the next power is never a gust, after a throw a gust is less likely.
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
class CollisionWeapon;
struct ColorSheme;
class teleportable;
}  // namespace core

namespace platform {
class Sprite;
}

namespace weapons {

class BattleAxedCont : public WeaponCont {
 public:
  const core::ColorSheme* colSch = nullptr;            // ready colour by power (template)
  core::ABILITY_CLASS* Abilities[3] = {nullptr, nullptr, nullptr};  // (template)
  platform::Sprite* spSkin = nullptr;                  // the second blade sprite (template)
  platform::Sprite* spManche = nullptr;                // the handle sprite (template)
  core::CollisionWeapon* colWeaps[2] = {nullptr, nullptr};  // head, handle (template)
  platform::RigidBody* rbManche = nullptr;             // the handle (template)
  core::teleportable* tele[2] = {nullptr, nullptr};    // on only while the axe flies (template)
  float posXHj = 0.0f;                                 // the hinge anchor's x at equip time
  float posSp = 0.0f;                                  // sp's local y at equip time
  float posspIndic = 0.0f;                             // spSkin's local y at equip time
  float mancheSpPos = 0.0f;                            // spManche's local x at equip time

  static constexpr float kImpactForce = 1035.0f;       // the head's blast effector
  static constexpr float kImpactRadius = 1.1f;
  static constexpr float kDropOnEquip = 2.5f;          // m below the hand, where the head hangs
  static constexpr platform::Color kFiredTint{1.0f, 1.0f, 1.0f, 1.0f};

  BattleAxedCont() { cooldownTint = kFiredTint; }

  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;
  void activePower(int power, int team) override;
  void onStart() override;
  void onStep() override;

  // The next ready power after `lastFired`, from two random integers as the rules draw them.
  static int nextPower(int lastFired, int (*draw)(int from, int to));

 protected:
  core::ABILITY_CLASS* abilityFor(int power) override;
  int powerOnRelease() const override { return AbilityActive; }
  void onReady() override;

 private:
  void showReady();
  void face(float x);
};

}  // namespace weapons
