/*
 * Assembles a survival enemy from the shared fighter template and pairs it with a portal. The
 * fighter gets its team and type, then its brain, sword and colours, then the markers on its
 * bodies and the life component that works on its parts. The portal holds a reference to the
 * finished root, and both are left switched off for EnemyReturn to bring in.
 */
#include "scenes/survival/survival_enemy.hpp"

#include <algorithm>
#include <string>

#include "core/ai/ai_direction.hpp"
#include "core/ai/ai_manaj.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/equilibre.hpp"
#include "core/game_settings.hpp"
#include "core/store/fight_modes.hpp"
#include "core/fighter/jambe.hpp"
#include "core/modes/app_time_or_col.hpp"
#include "core/modes/expand_t.hpp"
#include "core/modes/instant_i.hpp"
#include "core/modes/skinad.hpp"
#include "core/modes/unit_life.hpp"
#include "core/fighter/pied.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fighter/set_colour.hpp"
#include "core/weapon_base/weapon_class.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/world.hpp"
#include "scenes/fighter/fighter_template.hpp"
#include "scenes/survival/survival_map_settings.hpp"
#include "weapons/shared/ai_weapon_profile.hpp"
#include "weapons/weapon_table.hpp"

namespace scenes::survival {

namespace s = settings;
using platform::SceneObject;

namespace {

constexpr int kEnemyTeam = 1;
constexpr int kSwordNumber = 1;
constexpr int kHandSlot = 0;

// Puts the sword under the fighter's root and ties it to the first right hand. A fighter with no
// right hand gets no weapon object at all.
void arm(SceneObject& root, core::PlayerDirection& hub) {
  if (hub.mainsR.empty()) return;
  SceneObject* weapon = root.world().instantiateUnder(weapons::weaponTemplate(kSwordNumber), &root);
  if (auto* controller = weapon->getComponentInChildren<core::WEAPON_CLASS>(true))
    controller->InitWeapon(hub.mainsR.front(), 0, &hub, kEnemyTeam, kHandSlot);
}

}  // namespace

SurvivalEnemy buildSurvivalEnemy(SceneObject& map, int index, int brainLevel) {
  platform::World& w = map.world();
  SurvivalEnemy out;
  out.root = w.instantiateUnder(scenes::fighterTemplate(), &map);
  out.root->name = std::string(s::kEnemyObject) + std::to_string(index + 1);
  auto* hub = out.root->getComponent<core::PlayerDirection>();
  auto* health = out.root->getComponent<core::CharHP>();
  // The portal is still null on this path, and buildMap tests for that before it lists the enemy.
  if (!hub || !health) return out;
  health->bot = true;
  // The fighter type is capped at two above level 0, while the brain below gets brainLevel as
  // given: a level of 3 would still pick the type for 2.
  health->InitPlayer(kEnemyTeam, core::player_type::kComputerLevel0 + std::min(brainLevel, 2));
  // Steered by the bot brain, which in survival hunts the human-steered fighters (its computer
  // pilot, BotAi, stays off), and open to the scene's warnings through AiManaj.
  auto* brain = out.root->addComponent<core::AiDirection>();
  brain->Playdir = hub->ref<core::PlayerDirection>();
  brain->Level = brainLevel;
  brain->profileOf = &weapons::aiWeaponProfile;
  // DangerAlert reaches the brain through this link and passes over a fighter whose playerJaune is
  // empty.
  out.root->addComponent<core::AiManaj>()->playerJaune = brain->ref<core::AiDirection>();
  // Has to come before the loop over the bodies, which would otherwise miss those of the sword.
  arm(*out.root, *hub);
  core::applyFighterColours(*hub, core::settings::kDefaultColor[kEnemyTeam]);  // red, the tint drifts from there

  // Inactive children are included, so parts that are switched off at this point are marked as
  // well.
  for (platform::RigidBody* body : out.root->getComponentsInChildren<platform::RigidBody>(true)) {
    SceneObject& part = body->object();
    part.addComponent<core::InstantI>()->weapon = part.tag == core::settings::kTagWeaponPart;
    // AiPart sets these bodies apart from those of the scene's fighters, which markPlayers gives
    // Player1.
    part.addComponent<core::skinad>()->AiPart = true;
  }
  auto* life = out.root->addComponent<core::UnitLife>();
  life->Life = health;
  life->AiDir = hub;
  // The part lists are copied, so a later change to the hub's lists does not reach UnitLife.
  life->pieds.assign(hub->pieds.begin(), hub->pieds.end());
  life->jambes.assign(hub->jambes.begin(), hub->jambes.end());
  life->corps.assign(hub->corps.begin(), hub->corps.end());
  life->MaxHp = s::kEnemyFirstHealth;
  // Switched off once everything is attached; EnemyReturn takes an inactive root as an enemy
  // waiting to come in.
  out.root->setActive(false);

  out.portal = w.createObject(std::string(s::kPortalObject) + std::to_string(index + 1), &map);
  out.portal->addComponent<platform::Sprite>(platform::SpriteShape::Circle, platform::Vec2{1.5f, 1.5f}, s::kPortalColor)
      ->sortingOrder = 8;
  // The link from portal to fighter: this is the object the portal shows.
  out.portal->addComponent<core::appTimeOrCol>()->ObjectApparaitre = out.root->ref();
  out.portal->addComponent<core::expandT>()->grow = s::kPortalGrow;
  out.portal->setActive(false);
  return out;
}

}  // namespace scenes::survival
