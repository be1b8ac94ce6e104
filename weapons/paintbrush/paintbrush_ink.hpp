#pragma once
// The paintbrush's power: one drop of ink (an Encre, from a pool made at the first firing) leaves
// the bristles along the last aim. What the drop meets decides what it becomes (encre.hpp).
//
// Every drop has a distance joint of its own on the brush (`inkLinks`, one per pool entry): with
// one joint shared by every drop, a drop fired or ending while another was linked would cut that
// other drop's link.
#include <vector>

#include "core/weapon_base/weapon_data.hpp"
#include "platform/audio/audio_clip.hpp"
#include "weapons/shared/power_pool.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class DistanceJoint;
class RigidBody;
class Transform;
}  // namespace platform

namespace weapons {

class PaintbrushInk : public WeaponPower {
 public:
  platform::RigidBody* rb = nullptr;               // the brush body every drop is linked to (template)
  platform::Transform* SpawnPoint = nullptr;       // where drops appear (template)
  platform::AudioClipRef ink;                      // a firing (template)
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // the drop template by variant (template)
  PowerPool bullets;                               // the drops (size set in the template)
  std::vector<platform::DistanceJoint*> inkLinks;  // one tether per drop, on the brush (template)
  bool FirstTime = false;
  int numAb = 0;
  int TeamAbi = 0;
  float SpeedBullet = 0.0f;                        // launch impulse per unit of aim, N s (template)
  float defaultRot = 90.0f;                        // degrees added to a drop's heading

  void onStep() override;

 protected:
  void onActivated(int duration, core::PlayerDirection* owner, int variant, int team) override;
};

}  // namespace weapons
