/*
 * Arms, fires and equips the pair of gloves. A falling cooldown count chooses which power is
 * ready, that power is the one fired on release, and firing starts the cooldown again. Equipping
 * gives glove 1 its layer, position and parent in steps of its own, beside the shared calls for
 * the weapon.
 */
#include "weapons/boxing_gloves/boxing_cont.hpp"

#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/transform.hpp"
#include "platform/runtime/world.hpp"

namespace weapons {

void BoxingCont::tintGloves(platform::Color colour) {
  for (platform::Sprite* s : sps)
    if (s) s->color = colour;
}

void BoxingCont::makeReady(int power) {
  AbilityActive = power;
  // Without weapData the gloves keep their colour, but their sprites are still switched on.
  if (weapData) tintGloves(weapData->readyColour(power, platform::Color{}));
  for (platform::Sprite* s : sps)
    if (s) s->setEnabled(true);
}

void BoxingCont::onStep() {
  countDown();
  // Tested for equality, so a power is made ready once, as the count passes 0 and then -150. This
  // stands ahead of the owner check, so gloves without an owner get ready too.
  if (TimeAbilityActive == 0) makeReady(0);
  if (TimeAbilityActive == -kSwitchAfter) makeReady(1);
  core::PlayerDirection* owner = playDir.get();
  if (!owner) return;
  direction = owner->direction;
  fireOnRelease();
  // With speedMain 17 a full stick moves the hand at 10 m/s, or 0.2 m in a 0.02 s step.
  if (owner->ColTime > 0 && owner->mainsR.size() > 1 && owner->mainsR[1]) {
    platform::RigidBody* hand = owner->mainsR[1];
    hand->movePosition(hand->position() + direction * (speedMain / kHandShare * world().fixedStep()));
  }
}

void BoxingCont::activePower(int power, int /*team: the power gets numTeam*/) {
  AbilityActive = power;
  startCooldown(power);
  // Only power 1 changes the colour here; makeReady(0) replaces the tint when the count reaches 0.
  if (power == 1) tintGloves(kSpentTint);
  startAbility(abilityFor(power), power, TypeWeapon);
}

void BoxingCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                            int slot) {
  PartEquipped = slot;
  claimOrRemove(owner, slot);
  numTeam = team;
  if (owner) connectPair(hjs[0], hjs[1], owner->mainsR);
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  for (core::CollisionWeapon* hit : colWeaps)
    if (hit) {
      hit->teamEffect = team;
      hit->ChangeExplosMask(owner);
    }
  for (core::CollisionWeapon* hit : colWeaps)
    if (hit) {
      hit->PlayerBout2 = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
      if (platform::PointEffector* push = hit->impact.get()) push->setForceMagnitude(kBlastForce);
    }
  TypeWeapon = variant;
  takeTeamLayer(team);
  // The team indexes kWeapon, so with an invalid one glove 1 keeps the layer it has.
  if (rbgloves[1] && core::layers::validTeam(team))
    rbgloves[1]->object().setLayer(core::layers::kWeapon[static_cast<size_t>(team)]);
  placeOnLimb(limb);
  // Glove 1 starts on hand 2, so its hinge holds it there.
  if (rbgloves[1] && owner && owner->mainsR.size() > 1 && owner->mainsR[1]) {
    const platform::Vec2 at = owner->mainsR[1]->position();
    rbgloves[1]->transform().setPosition({at.x, at.y, rbgloves[1]->transform().position().z});
  }
  object().setActive(true);
  // Glove 1 becomes a sibling of glove 0; if glove 0 has no parent, glove 1 stays where it is.
  if (rbgloves[1] && rbgloves[0] && rbgloves[0]->object().transform().parent())
    rbgloves[1]->transform().setParent(rbgloves[0]->object().transform().parent());
}

}  // namespace weapons
