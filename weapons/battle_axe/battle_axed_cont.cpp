/*
 * Equips the axe, chooses the ready power, fires it and mirrors the axe to the aimed side.
 * AbilityActive links these stages: it holds the ready power until release, then the fired one
 * until onReady draws its successor from it. InitWeapon has to run before face is of use, because
 * face puts a sign on the offsets recorded there.
 */
#include "weapons/battle_axe/battle_axed_cont.hpp"

#include <string>

#include "core/fight/layers.hpp"
#include "core/fighter/player_direction.hpp"
#include "core/weapon_base/ability_class.hpp"
#include "core/weapon_base/collision_weapon.hpp"
#include "core/weapon_base/teleportable.hpp"
#include "core/weapon_base/weapon_data.hpp"
#include "platform/physics/circle_collider.hpp"
#include "platform/physics/hinge_joint.hpp"
#include "platform/physics/point_effector.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/log.hpp"
#include "platform/runtime/random.hpp"
#include "platform/runtime/scene_object.hpp"

namespace weapons {

namespace {

int drawUniform(int from, int to) { return platform::random().range(from, to); }

}  // namespace

int BattleAxedCont::nextPower(int lastFired, int (*draw)(int from, int to)) {
  int v = lastFired;
  // After a throw this draw only replaces v: one time in three it gives 2, which shuts the gust
  // out below. With even draws that leave out the upper bound, a gust then follows with chance 2/3
  // x 1/3 = 2/9, against 1/3 after a dash strike.
  if (v == 1) v = draw(0, 3);
  return v == 2 ? draw(0, 2) : draw(0, 3);
}

core::ABILITY_CLASS* BattleAxedCont::abilityFor(int power) {
  // The range check keeps a bad index from reading past the array; such a power yields null.
  return power >= 0 && power < 3 ? Abilities[power] : nullptr;
}

void BattleAxedCont::showReady() {
  platform::log::info("battle axe: ready power ", AbilityActive);
  if (sp && colSch) sp->color = colSch->colour(AbilityActive, sp->color);
}

void BattleAxedCont::onStart() {
  WeaponCont::onStart();
  AbilityActive = platform::random().range(0, 3);
  showReady();
}

void BattleAxedCont::onReady() {
  AbilityActive = nextPower(AbilityActive, &drawUniform);
  showReady();
}

void BattleAxedCont::activePower(int power, int /*team: the power gets numTeam*/) {
  // Kept through the cooldown, since onReady passes it to nextPower as the last fired power.
  AbilityActive = power;
  startCooldown(power);
  tintIndicator(kFiredTint);
  platform::log::info("battle axe: power ", power);
  startAbility(abilityFor(power), power, TypeWeapon);
}

void BattleAxedCont::InitWeapon(platform::RigidBody* limb, int variant, core::PlayerDirection* owner, int team,
                                int slot) {
  PartEquipped = slot;
  claimOrRemove(owner, slot);
  numTeam = team;
  if (hj) {
    // A hinge on an object of its own moves under the axe's parent; one on the axe itself needs no
    // move.
    if (&hj->object() != &object()) hj->transform().setParent(object().transform().parent());
    hj->setConnectedBody(limb);
  }
  rbAttached = limb ? limb->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
  playDir = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  for (core::CollisionWeapon* hit : colWeaps)
    if (hit) {
      hit->teamEffect = team;
      hit->ChangeExplosMask(owner);
    }
  for (core::CollisionWeapon* hit : colWeaps)
    if (hit) hit->PlayerBout2 = owner ? owner->ref<core::PlayerDirection>() : platform::Ref<core::PlayerDirection>();
  if (colWeaps[0])
    if (platform::PointEffector* blast = colWeaps[0]->impact.get()) {
      blast->setForceMagnitude(kImpactForce);
      if (auto* area = blast->object().getComponent<platform::CircleCollider>()) area->setRadius(kImpactRadius);
    }
  TypeWeapon = variant;
  takeTeamLayer(team);
  // The team indexes kWeapon, so it is checked first; with an invalid team the handle keeps its
  // present layer.
  if (rbManche && core::layers::validTeam(team))
    rbManche->object().setLayer(core::layers::kWeapon[static_cast<size_t>(team)]);
  placeOnLimb(limb);
  object().setActive(true);
  platform::Transform& t = object().transform();
  // Read after placeOnLimb, so the drop counts from where that call leaves the axe: a y of 4
  // becomes 1.5.
  const platform::Vec3 at = t.position();
  t.setPosition({at.x, at.y - kDropOnEquip, at.z});
  if (rbManche) rbManche->setConstraints(platform::Constraints::None);
  if (Rb) Rb->setConstraints(platform::Constraints::None);
  for (core::teleportable* marker : tele)
    if (marker) marker->setEnabled(false);
  if (hj) posXHj = hj->anchor().x;
  if (sp) posSp = sp->transform().localPosition().y;
  if (spSkin) posspIndic = spSkin->transform().localPosition().y;
  if (spManche) mancheSpPos = spManche->transform().localPosition().x;
}

void BattleAxedCont::face(float x) {
  // A centred stick keeps the last side, so the axe does not flip back when the aim is let go.
  if (x == 0.0f) return;
  const bool right = x > 0.0f;
  const float sign = right ? 1.0f : -1.0f;
  // The anchor is written only when the side changes, which leaves the joint alone on other steps.
  // A posXHj of 0.3 gives 0.3 to the right and -0.3 to the left.
  if (hj && hj->anchor().x != sign * posXHj) hj->setAnchor({sign * posXHj, hj->anchor().y});
  auto setY = [](platform::Sprite* s, float y) {
    if (!s) return;
    const platform::Vec3 p = s->transform().localPosition();
    if (p.y != y) s->transform().setLocalPosition({p.x, y, p.z});
  };
  setY(sp, sign * posSp);
  setY(spSkin, sign * posspIndic);
  if (sp) sp->flipY = !right;
  // The second blade sprite flips opposite to sp, so exactly one of the two is flipped on either
  // side.
  if (spSkin) spSkin->flipY = right;
  if (spManche && sp) {
    const platform::Vec3 s = sp->transform().localPosition();
    const platform::Vec3 target{s.x, sign * mancheSpPos, s.z};
    if (spManche->transform().localPosition() != target) spManche->transform().setLocalPosition(target);
    spManche->flipX = !right;
  }
}

void BattleAxedCont::onStep() {
  countDown();
  showIndicator();
  // The cooldown and indicator above run even when steer returns false; firing and turning do not.
  if (!steer()) return;
  fireOnRelease();
  if (core::PlayerDirection* owner = playDir.get()) face(owner->direction.x);
}

}  // namespace weapons
