#pragma once
// The portal gun's power: each firing sends, in turn, one of its two shots against the aim; shot i
// opens portal i where it comes to rest (PortalOpener). The portals and shots are made with the gun
// and taken out into the world at the first firing.
#include "platform/audio/audio_clip.hpp"
#include "platform/runtime/math.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class Transform;
}  // namespace platform

namespace core {
class Effect;
}

namespace weapons {

class PortalGunShot : public WeaponPower {
 public:
  platform::RigidBody* rb = nullptr;              // the gun body the portals are linked to (template)
  platform::Transform* SpawnPoint = nullptr;      // where shots leave (template)
  platform::AudioClipRef shot;                    // (template)
  platform::RigidBody* bullets[2] = {nullptr, nullptr};  // the two shots (template)
  core::Effect* Portals[2] = {nullptr, nullptr};  // the portals' effect links (template)
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  float SpeedBullet = 0.0f;                       // launch impulse per unit of aim; leaves against it (template)
  int portalNum = 0;                              // the shot last fired

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
