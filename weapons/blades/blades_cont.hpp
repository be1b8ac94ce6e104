#pragma once
// The blades' controller: a blade hinged to each hand, no handling force. The throw (BladesAbility)
// sends a blade off; while away it is pulled back towards its hand and caught after a minimum
// flight. Apart from the throws, an ultimate charges over DelayUlt steps (an indicator over the
// head grows and turns cyan); full, with a blade away, an electric beam joins the two blades for
// DurationUlt steps. The beam and the indicator stand free in the scene, so the beam is also
// switched off whenever the controller stops (the owner's death).
#include <array>

#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
class Effect;
class teleportable;
}  // namespace core

namespace platform {
class AudioSource;
class LineRenderer;
class Transform;
}  // namespace platform

namespace weapons {

class suiveur;

class BladesCont : public WeaponCont {
 public:
  std::array<platform::HingeJoint*, 2> hjs{};                // blade 1 to hand 1, blade 2 to hand 2 (template)
  core::ABILITY_CLASS* DashAttack = nullptr;                 // the throw (template)
  std::array<platform::Sprite*, 2> sps{};                    // the blades' pictures (template)
  platform::Sprite* spIndic = nullptr;                       // the charge indicator (template)
  std::array<core::CollisionWeapon*, 2> colWeaps{};          // (template)
  std::array<platform::RigidBody*, 2> rbBlades{};            // (template)
  std::array<core::teleportable*, 2> telep{};                // on while a blade flies (template)
  suiveur* Indic = nullptr;                                  // carries the indicator over the head (template)
  float tempo = 0.0f;                                        // the ultimate's charge, steps
  float Dist1 = 0.0f, Dist2 = 0.0f;                          // squared distance of each blade to its hand
  int DelayUlt = 200;                                        // charge length, steps
  int DurationUlt = 50;                                      // beam length, steps
  platform::LineRenderer* Line = nullptr;                    // the beam's line (template)
  platform::Transform* elec = nullptr;                       // the beam body (template)
  int Count1 = 0, Count2 = 0;                                // steps of flight
  float retrunspeed = 0.0f;                                  // return pull gain (template)
  core::Effect* eff = nullptr;                               // the weapon's effect link (template)
  platform::AudioClipRef elecLine;                           // (template)
  platform::Ref<platform::AudioSource> source;

  static constexpr float kIndicFull = 0.57f;
  static constexpr float kCatchSqr = 25.0f;
  static constexpr int kMinFlight = 31;
  static constexpr float kSpeedCapSqr = 2500.0f;

  BladesCont() { claim = LimbClaim::BothHands; }

  void activePower(int power, int team) override;
  void onCreated() override;
  void onStart() override;
  void onStep() override;
  void onDisabled() override;

  // Throws the first held blade (blade 1 before blade 2); false when both are away.
  bool throwBlade(platform::Vec2 aim, float launchSpeed);

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return DashAttack; }
  void onReady() override;
  void connectJoints(platform::RigidBody* limb, core::PlayerDirection* owner) override;
  void onEquipped(platform::RigidBody* limb, core::PlayerDirection* owner, int slot) override;

 private:
  void charge();
  void stretchBeam();
  void beamOff();
  void pullBack(int blade, float dist, int& count);
  platform::RigidBody* hand(int i) const;
};

}  // namespace weapons
