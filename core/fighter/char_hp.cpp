/*
 * Holds a fighter's health and carries out what changes it or follows from it: damage, death,
 * stun, paralysis and giant size. The start enters the fighter in the fight's target list, and
 * ApplyDamage leads to dieInFight, which takes it out again and lets StickmanManag judge the
 * fight. Timed effects come in pairs, one method applying the effect and a delayed one undoing it.
 */
#include "core/fighter/char_hp.hpp"

#include <algorithm>

#include "core/fighter/barre.hpp"
#include "core/store/fight_modes.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/fighter/congelation.hpp"
#include "core/fight/fight_lookup.hpp"
#include "core/store/game_manager.hpp"
#include "platform/storage/preferences_store.hpp"
#include "core/game_settings.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/fight/stickman_manag.hpp"
#include "core/fighter/tournate_state.hpp"
#include "core/weapon_base/weapon_class.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/world.hpp"

namespace core {

void CharHP::onStart() {
  gManag = findGameManager(world());
  // A factor of 0 cancels ordinary damage, so only a hit above `kKnockOut` still lowers the
  // health.
  if (gManag && !gManag->HealthBar && !gManag->Survival) damRedu = 0.0f;
  if (gManag && gManag->Mode != mode::kEditorTest && playerData)
    if (StickmanManag* sm = findStickmanManag(world())) sm->targets.push_back(playerData->ref<PlayerDirection>());
}

void CharHP::InitPlayer(int team, int type) {
  TeamP = team;
  // An invalid team puts the bodies on the default layer, while `bout` keeps the layer it had.
  const bool valid = layers::validTeam(team);
  if (bout && valid) bout->setLayer(layers::kWeapon[static_cast<size_t>(team)]);
  for (platform::RigidBody* body : allRb)
    if (body) body->object().setLayer(valid ? layers::kBody[static_cast<size_t>(team)] : layers::kDefault);
  if (colWeap) {
    platform::SceneObject& hitObject = colWeap->object();
    // The hit object is active only while its team and mask are set, and it ends up inactive
    // whatever it was before.
    hitObject.setActive(true);
    colWeap->teamEffect = team;
    colWeap->ChangeExplosMask(playerData);
    hitObject.setActive(false);
    if (colWeap->impact) hitObject.setLayer(colWeap->impact->object().layer());
  }
  if (playerData) {
    playerData->Team = TeamP;
    playerData->Type = type;
  }
}

void CharHP::ApplyDamage(float damage) {
  // Ordinary damage is scaled by `damRedu`: health 0.8 hit for 0.3 at factor 1 leaves 0.5. A
  // knock-out ignores the factor and sets -1.
  float health = damage > kKnockOut ? -1.0f : Hp - damRedu * damage;
  // In the map editor, health that would run out returns to full, so the fighter can't die there.
  if (health < 0.01f && mapEditor) health = 1.0f;
  Hp = health;
  if (!bot && barreHp) barreHp->ChangeHP(Hp);
  if (Hp > 1.0f) {
    Hp = 1.0f;
    return;
  }
  // `death` makes sure that further hits on a dead fighter don't start the death again.
  if (Hp > 0.0f || death || bot) return;
  if (gManag && gManag->Mode == mode::kEditorTest) return;
  if (!Survival) {
    dieInFight();
  } else {
    death = true;
    if (onSurvivalDeath) onSurvivalDeath();
  }
}

void CharHP::dieInFight() {
  for (platform::Component* c : scriptRemove)
    if (c) c->setEnabled(false);
  death = true;
  // Survival deaths stop here: they don't count as a game and don't reach the target list.
  if (gManag && gManag->Survival) return;
  auto& prefs = GameManager::preferences();
  const int games = prefs.getInt(settings::kKeyGamesCounter, 0) + 1;
  prefs.setInt(settings::kKeyGamesCounter, games);
  // Must be updated before StickmanRemoved, which reads this count to choose between the rate and
  // replay buttons.
  if (gManag) gManag->nombreParty = games;
  StickmanManag* sm = findStickmanManag(world());
  if (sm) {
    auto& list = sm->targets;
    // The fighter takes itself out first, because its object still exists and StickmanRemoved
    // drops only references that have become empty.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const platform::Ref<PlayerDirection>& p) { return !p || p.get() == playerData; }),
               list.end());
    sm->StickmanRemoved();
  }
  if (WEAPON_CLASS* weapon = object().getComponentInChildren<WEAPON_CLASS>(true)) weapon->setEnabled(false);
  // The body is cleared away only while other fighters remain: colliders go after 3 seconds,
  // physics and sprites after 6.
  if (sm && !sm->targets.empty()) {
    invoke(settings::kInvokeDeathStep1, 3.0f, &CharHP::DeathStep1);
    invoke(settings::kInvokeDeathStep2, 6.0f, &CharHP::DeathStep2);
  }
}

void CharHP::DeathStep1() {
  for (platform::Collider* c : object().getComponentsInChildren<platform::Collider>(true)) c->setEnabled(false);
}

void CharHP::DeathStep2() {
  for (platform::RigidBody* b : object().getComponentsInChildren<platform::RigidBody>(true)) b->setSimulated(false);
  for (platform::Sprite* s : object().getComponentsInChildren<platform::Sprite>(true)) {
    // Body parts lose only their sprite and stay active as objects; everything else with a sprite
    // is switched off whole.
    if (layers::isBodyLayer(s->object().layer()))
      s->setEnabled(false);
    else
      s->object().setActive(false);
  }
}

void CharHP::StopSteering() {
  if (!playerData) return;
  playerData->setEnabled(false);
  // Both holders must forget the hub, or the end of a stun or freeze would switch the steering
  // back on.
  stunHeld_.forget(playerData);
  if (congel) congel->forget(playerData);
}

void CharHP::stunAct(float seconds) {
  // Goes through `stunHeld_` rather than disabling directly, so that RemoveStun can release the
  // same components.
  for (platform::Component* c : scriptRemove) stunHeld_.switchOff(c);
  invoke(settings::kInvokeRemoveStun, seconds, &CharHP::RemoveStun);
  stun = true;
}

void CharHP::RemoveStun() {
  // Passes on whether the fighter still has health when the stun ends.
  stunHeld_.release(Hp > 0.0f);
  stun = false;
}

void CharHP::StunTurnante(float seconds) {
  if (stunTurn) stunTurn->ActivStun(seconds);
}

void CharHP::congelat(int steps) {
  if (congel) congel->ActivCongel(steps);
}

void CharHP::ParalyseReverseTimer(float seconds, int zeroVelocity) {
  invoke(settings::kInvokeParalyseReverse, seconds, &CharHP::ParalyseReverse);
  for (platform::RigidBody* body : object().getComponentsInChildren<platform::RigidBody>(true)) {
    // Adds to the constraints a body already has, whereas ParalyseReverse sets them all to none.
    body->addConstraints(platform::Constraints::FreezeRotation);
    if (zeroVelocity != 0) body->setVelocity({});
  }
}

void CharHP::ParalyseReverse() {
  for (platform::RigidBody* body : object().getComponentsInChildren<platform::RigidBody>(true))
    body->setConstraints(platform::Constraints::None);
}

void CharHP::scaleBodies(float factor) {
  for (platform::RigidBody* body : object().getComponentsInChildren<platform::RigidBody>(true)) {
    platform::SceneObject& part = body->object();
    // Weapon parts keep their size when the fighter grows or shrinks.
    if (part.tag == settings::kTagWeaponPart) continue;
    part.transform().setLocalScale(part.transform().localScale() * factor);
  }
}

// Speed and scale are multiplied, so each call needs exactly one BiggerReverse to get back to the
// start values.
void CharHP::Bigger() {
  if (damRedu > kIntakeThreshold) damRedu = kGiantIntake;
  if (playerData) playerData->speed *= kGiantSpeed;
  scaleBodies(kGiantScale);
}

void CharHP::BiggerReverse() {
  // Returns to 1 rather than to a remembered value; a factor at or below the threshold is left
  // alone in both directions.
  if (damRedu > kIntakeThreshold) damRedu = 1.0f;
  if (playerData) playerData->speed /= kGiantSpeed;
  scaleBodies(1.0f / kGiantScale);
}

void CharHP::BiggerReverseTimer(float seconds) {
  invoke(settings::kInvokeBiggerReverse, seconds, &CharHP::BiggerReverse);
}

}  // namespace core
