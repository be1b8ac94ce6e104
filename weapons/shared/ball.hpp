#pragma once
// A bullet with a fuse: its first solid contact lights the fuse (kFusePlain steps, kFuseWeapon on a
// weapon part, kFuseInstant with InstantDestroy; a lit fuse is never relit), and when the fuse
// burns down the bullet switches itself off and shows its impact burst. So it vanishes in the 4th
// step after a plain contact, the 3rd after a weapon contact and the 1st with InstantDestroy. With
// xTimeShot it vanishes at once, without a burst, on solid ground.
#include "platform/runtime/component.hpp"
#include "platform/runtime/math.hpp"

namespace platform {
class ParticleSystem;
}

namespace weapons {

class ball : public platform::Component {
 public:
  platform::ParticleSystem* shootExplosion = nullptr;  // the impact burst (template); moved to the scene top
  int TimeDestroy = 0;                                 // fuse counter, steps
  bool IsViolet = false;                               // no burst
  bool InstantDestroy = false;                         // shortest fuse
  platform::Color col{1.0f, 0.0f, 0.0f, 1.0f};         // start colour of the burst
  bool xTimeShot = false;                              // vanish on ground
  float sizeChild = 2.0f;                              // burst scale

  static constexpr int kFusePlain = 5;
  static constexpr int kFuseWeapon = 4;
  static constexpr int kFuseInstant = 2;
  static constexpr int kFuseBurnsDown = 2;  // the value before the decrement at which it goes off

  void onCreated() override;
  void onEnabled() override;
  void onStep() override;
  void onContactBegin(const platform::Contact& contact) override;
};

}  // namespace weapons
