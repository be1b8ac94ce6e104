/*
 * Drives one pooled thrown card through a flight that ends in a burst, a tether or a swap.
 * Switching on reads the kind and undoes what the last throw left changed, and contacts or
 * triggers then start the effect. onStep carries it on through the flags Lien and interchangeable
 * and the counter TimeExplose. A normal end stops the simulation and leaves desactivateCard
 * pending, so the effect stays visible for a while before the card goes back. onDisabled clears
 * the same state again, because a card can also be switched off in mid-effect by lava or by
 * distance.
 */
#include "weapons/cards/carte_trow.hpp"

#include <algorithm>

#include "core/fight/fight_lookup.hpp"
#include "core/fight/layers.hpp"
#include "core/fighter/char_hp.hpp"
#include "core/fighter/destroy_in_time.hpp"
#include "core/game_settings.hpp"
#include "core/weapon_base/colision_aera.hpp"
#include "core/weapon_base/effect.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/sprite.hpp"
#include "platform/runtime/scene_object.hpp"
#include "platform/runtime/world.hpp"
#include "weapons/cards/card_ability.hpp"
#include "weapons/cards/cards_settings.hpp"

namespace weapons {

namespace {

using platform::Color;
using platform::Vec2;

const Color kExplodingFace{1.0f, 0.0f, 0.0f, 1.0f};
const Color kTetherFace{0.0f, 1.0f, 0.0f, 1.0f};
const Color kSwapFace{1.0f, 0.0f, 1.0f, 1.0f};

bool onBodyLayer(const platform::SceneObject& o) { return core::layers::isBodyLayer(o.layer()); }
bool isWeaponPart(const platform::SceneObject& o) { return o.tag == core::settings::kTagWeaponPart; }

// Accepts null, so a card whose template lacks a trail, burst or marker simply goes without it.
void setShown(platform::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void carteTrow::onCreated() {
  rb = object().getComponent<platform::RigidBody>();
  sp = object().getComponent<platform::Sprite>();
  eff = object().getComponent<core::Effect>();
  // With no shared source the reference stays empty and play() does nothing, so the card still
  // works silently.
  if (platform::AudioSource* shared = core::findSharedSoundSource(world())) source = shared->ref<platform::AudioSource>();
  // The markers stand where the fighters were, not on the card.
  for (auto& marker : telepSignal)
    if (marker) marker->transform().setParent(nullptr, true);
}

void carteTrow::onEnabled() {
  // The pool makes each card switched on before it tells it its power: that first switch-on has
  // no kind to read and keeps the template's.
  if (CardAbility* power = cardAb.get()) CartType = power->numAb;
  // Both extras go off before the switch, so a card that was exploding on its last throw does not
  // keep its trail when it comes back as another kind.
  setShown(explose, false);
  setShown(Trace, false);
  Color face = kExplodingFace;
  switch (CartType) {
    case 0: setShown(Trace, true); break;
    case 1: face = kTetherFace; break;
    case 2: face = kSwapFace; break;
    default: break;
  }
  if (cardl) cardl->color = face;
  // The swap starts from onTriggerBegin and the other two kinds from onContactBegin, so this flag
  // must agree with CartType on each switch-on.
  if (bx) bx->setTrigger(CartType == 2);
  if (rb) rb->setSimulated(true);
  // A burst or a finished swap disabled the sprite; without this a reused card would fly without
  // it.
  if (sp) sp->setEnabled(true);
  if (lienO) lienO->setEnabled(false);
  // endWithBurst raised the damage for the previous throw, so it has to be brought down again
  // before this flight.
  if (colArea) colArea->DAMAGE = kFlightDamage;
}

void carteTrow::onDisabled() {
  cancelInvoke(cards_settings::kInvokeDesactivateCard);
  if (frozeBodies_) releaseSwap();
  interchangeable = false;
  teleportPhase = 0;
  resetLook();
}

void carteTrow::desactivateCard() {
  object().setActive(false);
  resetLook();
  interchangeable = false;
}

// Reached from both onDisabled and desactivateCard, so it must stay harmless when run twice in a
// row.
void carteTrow::resetLook() {
  Lien = false;
  if (lienO) lienO->setEnabled(false);
  // The count has to restart here: the fuse test is an equality, and size, volume and damage are
  // all worked out from it.
  TimeExplose = 0;
  setShown(explose, false);
  for (auto& marker : telepSignal) setShown(marker.get(), false);
  if (cardl) cardl->setEnabled(true);
}

void carteTrow::burst() {
  if (explose) {
    // Grows linearly with the flight: 60 steps give a scale of 15, and a card that bursts at once
    // gets 5. It needs TimeExplose as it stood at the hit, so resetLook may not run first.
    const float s = static_cast<float>(TimeExplose) / 6.0f + 5.0f;
    explose->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    explose->transform().setLocalScale({s, s, kBurstDepthScale});
    explose->setActive(true);
  }
  setShown(Trace, false);
}

// Shared by the fuse and the touch, which differ only in volume and damage. The card stays
// switched on with its body unsimulated, since the burst is its child and would vanish with it.
void carteTrow::endWithBurst(float volume, float damage) {
  play(PowerAbilityAttack, volume);
  invoke(cards_settings::kInvokeDesactivateCard, kEndAfterBurst, &carteTrow::desactivateCard);
  if (card) card->setSimulated(false);
  if (sp) sp->setEnabled(false);
  burst();
  if (colArea) colArea->DAMAGE = damage;
}

void carteTrow::onStep() {
  // The link is read anew each step, so perso_1 follows the body the card is linked to. Without a
  // link perso_1 is emptied and the distance test is skipped.
  platform::RigidBody* link = eff ? eff->rbLink.get() : nullptr;
  perso_1 = link ? link->object().ref() : platform::Ref<platform::SceneObject>();
  // Compares squared lengths to avoid a root; 15000 is a distance of roughly 122 m.
  if (link && (transform().position().xy() - link->position()).sqrLength() > kFlyOffSqr)
    object().setActive(false);  // the rest of the step still runs

  if (CartType == 0) {
    TimeExplose += 1;
    // The equality makes the fuse go off on a single step of the count. Damage at the fuse is 150
    // / 3000 + 0.017 = 0.067, a gentler slope than the one used for a touch.
    if (TimeExplose == kFuse) endWithBurst(1.0f, static_cast<float>(TimeExplose) / 3000.0f + 0.017f);
  }
  if (Lien) runTether();
  if (interchangeable) runSwap();
}

void carteTrow::runTether() {
  platform::SceneObject* target = perso_2.get();
  // A target that was destroyed or switched off ends the pull and hides the line at once, but the
  // card itself stays until the pending desactivateCard.
  if (!target || !target->activeInHierarchy()) {
    if (lienO) lienO->setEnabled(false);
    Lien = false;
    return;
  }
  const Vec2 here = transform().position().xy(), there = target->transform().position().xy();
  if (lienO) {
    lienO->setPosition(0, {here.x, here.y, 0.0f});
    lienO->setPosition(1, {there.x, there.y, 0.0f});
  }
  const Vec2 offset = here - there;
  // The offset is not normalised, so the force is distance times gain: 3 m gives 3 x 9 = 27, while
  // 10 m gives 10 x 50 = 500 because the gain is capped. attracBody is empty when the touched
  // object had no body, and then only the line is drawn.
  if (platform::RigidBody* pulled = attracBody.get()) pulled->addForce(offset * std::min(offset.sqrLength(), kTetherCap));
}

// Walks the tree below root depth first; root's own body is not tested. An inactive child is
// skipped with everything under it, whereas a body with DestroyInTime is left out but its children
// are still visited.
void carteTrow::collectBodies(platform::SceneObject& root, std::vector<platform::RigidBody*>& out) const {
  for (platform::Transform* child : root.transform().children()) {
    platform::SceneObject& o = child->object();
    if (!o.activeInHierarchy()) continue;
    if (auto* body = o.getComponent<platform::RigidBody>(); body && !o.getComponent<core::DestroyInTime>())
      out.push_back(body);
    collectBodies(o, out);
  }
}

void carteTrow::runSwap() {
  platform::SceneObject* thrower = perso_1.get();
  platform::SceneObject* target = perso_2.get();
  platform::Transform* throwerRoot = thrower ? thrower->transform().parent() : nullptr;
  platform::Transform* targetRoot = target ? target->transform().parent() : nullptr;
  // Both fighters are reached through the parent of a known part. If either is gone the swap is
  // abandoned, and rotations already frozen must be released or the remaining fighter would stay
  // stiff.
  if (!throwerRoot || !targetRoot) {
    if (frozeBodies_) releaseSwap();
    interchangeable = false;
    teleportPhase = 0;
    return;
  }
  // The thrower's bodies are gathered once and kept for the card's later lives, as references that
  // can turn empty. The target may differ from throw to throw, so its list is rebuilt on each swap
  // step.
  if (!FirstTime) {
    FirstTime = true;
    scratch_.clear();
    collectBodies(throwerRoot->object(), scratch_);
    Rigid.clear();
    for (platform::RigidBody* body : scratch_) Rigid.push_back(body->ref<platform::RigidBody>());
  }
  target_.clear();
  collectBodies(targetRoot->object(), target_);

  switch (teleportPhase) {
    case 0:
      for (auto& body : Rigid)
        if (body) body->addConstraints(platform::Constraints::FreezeRotation);
      for (platform::RigidBody* body : target_) body->addConstraints(platform::Constraints::FreezeRotation);
      frozeBodies_ = true;
      teleportPhase = 1;
      break;
    case 1: {
      // Set outright rather than moved: a move is carried by one step's velocity, and the physics
      // caps a step's travel at 2 m, far short of a swap across the arena. The result at the end
      // of the step is the same: the bodies stand at their targets with the velocity they had.
      const Vec2 here = transform().position().xy();
      // Both positions are read before any body is moved, so the moves cannot disturb the
      // difference used below.
      const Vec2 p1 = thrower->transform().position().xy(), p2 = target->transform().position().xy();
      for (auto& body : Rigid)
        if (body) body->setPosition(here);
      // This is the thrower's place plus the card's offset from the target. With the card at (10,
      // 2), the thrower at (0, 0) and the target at (11, 2), the target's bodies go to (-1, 0) and
      // the thrower's to (10, 2).
      for (platform::RigidBody* body : target_) body->setPosition(here + (p1 - p2));
      teleportPhase = 2;
      break;
    }
    default:
      releaseSwap();
      invoke(cards_settings::kInvokeDesactivateCard, kEndAfterBurst, &carteTrow::desactivateCard);
      if (card) card->setSimulated(false);
      if (sp) sp->setEnabled(false);
      interchangeable = false;
      teleportPhase = 0;
      break;
  }
}

// Every body of both fighters loses its constraints (the swap's last phase, or its early end).
void carteTrow::releaseSwap() {
  for (auto& body : Rigid)
    if (body) body->setConstraints(platform::Constraints::None);
  for (platform::RigidBody* body : target_) body->setConstraints(platform::Constraints::None);
  frozeBodies_ = false;
}

void carteTrow::onContactBegin(const platform::Contact& contact) {
  platform::SceneObject& other = contact.otherObject();
  if (other.layer() == core::layers::kLava) {
    object().setActive(false);
    return;
  }
  if (!object().activeInHierarchy()) return;
  // The simulated test stops a second contact from bursting a card that has already burst. A card
  // without that body counts as still simulated.
  if (CartType == 0 && (onBodyLayer(other) || isWeaponPart(other)) && (!card || card->simulated())) {
    const float flown = static_cast<float>(TimeExplose);
    // The count is taken as a float, so short flights are not rounded to zero: 60 steps give
    // volume 0.4 and damage 0.042.
    endWithBurst(flown / 150.0f, flown / 2400.0f + 0.017f);
  } else if (CartType == 1 && (onBodyLayer(other) || isWeaponPart(other)) && !Lien) {
    play(PowerAbilityLien, 0.7f);
    Lien = true;
    // The tether holds the very part that was touched, unlike the swap, which always goes to the
    // torso.
    perso_2 = other.ref();
    if (card) card->setSimulated(false);
    platform::RigidBody* body = other.getComponent<platform::RigidBody>();
    attracBody = body ? body->ref<platform::RigidBody>() : platform::Ref<platform::RigidBody>();
    invoke(cards_settings::kInvokeDesactivateCard, kEndAfterTether, &carteTrow::desactivateCard);
    if (lienO) {
      const platform::Vec3 here = transform().position(), there = other.transform().position();
      // The ends are set before the line is enabled, otherwise it could show the previous throw's
      // positions until runTether next runs.
      lienO->setPosition(0, {here.x, here.y, 0.0f});
      lienO->setPosition(1, {there.x, there.y, 0.0f});
      lienO->setEnabled(true);
    }
  }
}

void carteTrow::onTriggerBegin(platform::Collider& other) {
  // The interchangeable test keeps the first fighter met: further parts entering the trigger
  // during the swap cannot change the target.
  if (CartType != 2 || interchangeable || !object().activeInHierarchy()) return;
  if (!onBodyLayer(other.object())) return;
  core::CharHP* hp = other.object().getComponentInParent<core::CharHP>(true);
  if (!hp || !hp->corps) return;
  play(PowerAbilityTeleport, 1.0f);
  // Whatever part was met, the torso is stored, because runSwap takes the fighter's root from its
  // parent.
  perso_2 = hp->corps->object().ref();
  interchangeable = true;
  // perso_1 is filled in by onStep, so it can be empty here; then only the target's marker is
  // shown.
  if (platform::SceneObject* thrower = perso_1.get(); thrower && telepSignal[0]) {
    telepSignal[0]->transform().setPosition(thrower->transform().position());
    telepSignal[0]->setActive(true);
  }
  if (telepSignal[1]) {
    telepSignal[1]->transform().setPosition(hp->corps->transform().position());
    telepSignal[1]->setActive(true);
  }
}

void carteTrow::play(const platform::AudioClipRef& clip, float volume) {
  if (source && clip) source->playOneShot(clip, volume);
}

}  // namespace weapons
