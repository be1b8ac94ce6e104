/*
 * Equips a pair of sabers on a fighter's two hands and runs them step by step. InitWeapon claims
 * the hands, sets owner, team and layers, then places and joins the sabers before it switches the
 * root on. After that onStep keeps the cooldown and indicators going, and a release starts the
 * power held in DashAttack through activePower.
 */
#include "weapons/double_saber/saber_cont.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"

namespace weapons {

void SaberCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                           int slot) {
  PartEquipped = slot;
  // Refused: saber 2 stays under the doomed root so that it goes with it.
  if (!claimOrRemove(owner, slot)) return;
  numTeam = team;
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  for (core::CollisionWeapon* hit : hits)
    if (hit) setUpHitComponent(*hit, owner, team);
  TypeWeapon = variant;
  takeTeamLayer(team);
  if (rbgloves[1]) {
    platform::SceneObject& second = rbgloves[1]->object();
    second.setLayer(object().layer());
    second.transform().setParent(object().transform().parent());
  }
  // Each saber's origin is put on its hand before the hinges connect, so that the joints do not
  // start out stretched. Only x and y change; z keeps its value.
  for (size_t i = 0; owner && i < rbgloves.size() && i < owner->mainsR.size(); ++i) {
    if (!rbgloves[i]) continue;
    platform::Transform& saber = rbgloves[i]->transform();
    const platform::Vec2 at = owner->mainsR[i]->position();
    saber.setPosition({at.x, at.y, saber.position().z});
  }
  if (owner) connectPair(hjSabers[0], hjSabers[1], owner->mainsR);
  object().setActive(true);
  onReady();
}

void SaberCont::onReady() {
  const platform::Color ready = weapData ? weapData->readyColour(AbilityActive, platform::Color{1, 1, 1, 1})
                                         : platform::Color{1, 1, 1, 1};
  for (platform::Sprite* s : sprites) {
    if (!s) continue;
    s->color = ready;
    s->setEnabled(true);
  }
}

void SaberCont::activePower(int power, int /*team: the power gets numTeam*/) {
  // Stored because onReady picks the ready colour by it.
  AbilityActive = power;
  startCooldown(power);
  for (platform::Sprite* s : sprites)
    if (s) s->color = kCooldownTint;
  startAbility(DashAttack, power, TypeWeapon);
}

void SaberCont::onStep() {
  countDown();
  showIndicator();
  // Countdown and indicators come before this test, so they go on in steps where steer() returns
  // false; firing and the push do not.
  if (!steer()) return;
  fireOnRelease();
  // With speedMain 30, half a stick gives 0.5 * 30 / 1.7, about 8.8 N.
  if (direction != platform::Vec2{} && rbgloves[1]) rbgloves[1]->addForce(direction * (speedMain / 1.7f));
}

}  // namespace weapons
