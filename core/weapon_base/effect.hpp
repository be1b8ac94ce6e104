#pragma once
// The link between an effect (or projectile) that a power creates and its owner. Effect templates
// are authored as if their owner were team 0: parts on team 0's layers, hostile contact flags on
// team 1, effector masks built for team 0. Init turns the whole template towards the real owner:
// part layers, hit components, damage areas, effector masks and colours. Sibling scripts of the
// template (homing, orbiting, traps) read playDir, rbLink and teamEffect from here.
#include <cstdint>
#include <vector>

#include "core/weapon_base/effect_class.hpp"
#include "platform/runtime/ref.hpp"

namespace platform {
class AreaEffector;
class PointEffector;
class RigidBody;
class SceneObject;
}  // namespace platform

namespace core {

class COLOR_WEAPON;
class CollisionWeapon;
class ColisionAera;
class PlayerDirection;

class Effect : public EFFECT_CLASS {
 public:
  // Set in the template; any of them may be empty.
  std::vector<platform::Ref<platform::SceneObject>> GameObjlayer;  // parts whose layer follows the team
  std::vector<platform::Ref<CollisionWeapon>> colWeap;             // hit components
  std::vector<platform::Ref<ColisionAera>> colAera;                // damage areas
  std::vector<platform::Ref<platform::AreaEffector>> areaEff;      // masks follow the team
  std::vector<platform::Ref<platform::PointEffector>> PointEff;    // masks follow the team
  std::vector<platform::Ref<COLOR_WEAPON>> colTeam;                // colour receivers

  // Set by Init.
  int teamEffect = 0;                          // the owner's team 0 to 3
  platform::Ref<PlayerDirection> playDir;      // the owner
  platform::Ref<platform::RigidBody> rbLink;   // the body the effect is linked to

  // Called once, right after the effect has been created.
  void Init(platform::RigidBody* body, PlayerDirection* owner, int team) override;
  // The team remap of a collider mask for teamEffect (remapTeamMask, hit_rules.hpp), without recolouring.
  uint32_t MaskEffect(uint32_t mask, int layer0, int layer1, int layer2, int layer3) const;
};

}  // namespace core
