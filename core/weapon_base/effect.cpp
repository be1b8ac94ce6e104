/*
 * Init stores the team, owner and body first, then walks the template's lists of parts, hit
 * components, damage areas, effectors and colour receivers, passing over empty entries. Contact
 * flags are rewritten here, while the layer and mask conversions come from the hit_rules
 * functions. Burst set-up is left to ChangeExplosMask and recolouring to InitColor.
 */
#include "core/weapon_base/effect.hpp"

#include <string>

#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/color_weapon.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/hit_rules.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "platform/physics/area_effector.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/scene_object.hpp"

namespace core {

namespace {
constexpr std::string_view kLogAreaWithoutFlags = "damage area without blue or red contact flag left as authored";
constexpr std::string_view kLogHitTeam = "hit component linked to team ";
}  // namespace

namespace {

// Sets all four team flags, then clears the owner's (none for a team outside 0 to 3).
void turnFlagsToEnemies(int team, bool& blue, bool& red, bool& green, bool& purple) {
  blue = red = green = purple = true;
  switch (team) {
    case 0: blue = false; break;
    case 1: red = false; break;
    case 2: green = false; break;
    case 3: purple = false; break;
    default: break;
  }
}

}  // namespace

void Effect::Init(platform::RigidBody* body, PlayerDirection* owner, int team) {
  teamEffect = team;
  playDir = owner ? owner->ref<PlayerDirection>() : platform::Ref<PlayerDirection>();
  rbLink = body ? body->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();

  for (auto& part : GameObjlayer)
    if (part) part->setLayer(teamLayerOf(part->layer(), team));

  for (auto& hit : colWeap) {
    if (!hit) continue;
    hit->teamEffect = team;
    platform::log::info(kLogHitTeam, team);
    // The hit component works from its own teamEffect while it sets up the burst, so the team has
    // to be stored before this call.
    hit->ChangeExplosMask(owner);
    // Only components limited to enemies are turned, and red alone decides: for team 2 the flags
    // become blue, red and purple.
    if (hit->AttackOnlyEnnemy && hit->RedContact)
      turnFlagsToEnemies(team, hit->BlueContact, hit->RedContact, hit->GreenContact, hit->PurpleContact);
  }

  // Each area is judged on its own flags: red without blue was authored as "team 0's enemies".
  for (auto& area : colAera) {
    if (!area) continue;
    // An area that already has blue set keeps its flags, without a log line.
    if (area->ContactRed && !area->ContactBlue)
      turnFlagsToEnemies(team, area->ContactBlue, area->ContactRed, area->ContactGreen, area->ContactPurple);
    else if (!area->ContactBlue && !area->ContactRed)
      platform::log::info(kLogAreaWithoutFlags);
  }

  // For team 2, a mask holding only team 1's body bit comes out with the body bits of teams 0, 1
  // and 3.
  for (auto& effector : areaEff)
    if (effector) effector->setColliderMask(remapTeamMaskAllKinds(effector->colliderMask(), teamEffect));
  for (auto& effector : PointEff)
    if (effector) effector->setColliderMask(remapTeamMaskAllKinds(effector->colliderMask(), teamEffect));

  for (auto& receiver : colTeam)
    if (receiver) receiver->InitColor(team);
}

}  // namespace core
