#pragma once
// The flail's controller; its object is the ball, on a rope (a distance joint) to the hand and
// swung by the handling force along the stick. A ball that runs more than sqrt(kLeashSqr) from the
// owner's forward body drags the owner after it; a clash with a weapon part brakes it sharply. The
// rope is drawn each frame from the ball to the hand and hidden when the owner dies.
#include <array>

#include "platform/physics/contact.hpp"
#include "weapons/shared/weapon_cont.hpp"

namespace core {
class ABILITY_CLASS;
}

namespace platform {
class BoxCollider;
class DistanceJoint;
class LineRenderer;
}  // namespace platform

namespace weapons {

class FlailCont : public WeaponCont {
 public:
  std::array<platform::BoxCollider*, 2> Pic{};       // the ball's spikes (template)
  platform::LineRenderer* filDuYoyo = nullptr;       // the rope (template)
  platform::DistanceJoint* dj = nullptr;             // the rope's joint to the hand (template)
  core::ABILITY_CLASS* exploseFlail = nullptr;       // the explosion (template)
  float distyoyo = 0.0f;                             // squared distance from the owner's forward body to the ball
  int stopCounter = 0;                               // braking steps left after a clash

  static constexpr float kLeashSqr = 60.0f;          // squared distance past which the owner is dragged
  static constexpr float kLeashGain = 70.0f;         // N per metre of distance
  static constexpr float kClashBrake = 1.3f;         // speed divided at a clash
  static constexpr float kBrake = 1.4f;              // and in each braking step after it
  static constexpr int kBrakeSteps = 3;
  static constexpr float kBlastForce = 1030.0f;
  static constexpr float kBlastRadius = 1.26f;
  static constexpr platform::Color kCooldownTint{0.2f, 0.2f, 0.2f, 1.0f};

  FlailCont() { cooldownTint = kCooldownTint; }

  void InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                  int slot) override;
  void onStep() override;
  void onLateFrame() override;
  void onContactBegin(const platform::Contact& contact) override;

 protected:
  core::ABILITY_CLASS* abilityFor(int /*power*/) override { return exploseFlail; }
  void showCooldown() override;

 private:
  void leash();
};

}  // namespace weapons
