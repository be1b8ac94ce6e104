#pragma once
// What the battle axe's three powers share: the controller, the head, the effect list and the
// effect (Flow), made at the first activation at the top of the scene and reused.
#include "core/weapon_base/weapon_data.hpp"
#include "platform/runtime/ref.hpp"
#include "weapons/shared/weapon_power.hpp"

namespace platform {
class RigidBody;
class SceneObject;
}  // namespace platform

namespace weapons {

class BattleAxedCont;

class BattleAxePower : public WeaponPower {
 public:
  BattleAxedCont* Axe = nullptr;                        // (template)
  platform::RigidBody* rbAxe = nullptr;                 // the head (template)
  float TotalTime = 0.0f;
  const core::ParticleConteneur* ListPrefabEffect = nullptr;  // (template)
  platform::Ref<platform::SceneObject> Flow;
  bool FirstTime = false;
  float speedDash = 0.0f;                               // force / impulse gain (template)

 protected:
  // Makes Flow on the first activation and links it to the head for `team`.
  void makeFlow(int variant, int team);
  // Puts Flow at this component's position and switches it on or off.
  void placeFlow(bool on);
};

}  // namespace weapons
